/*
 * Keeps the hint texts as constants and copies a chosen one into the shared hint buffer. A copied
 * text makes the hint pending, since its first line is not empty; nothing here opens the window.
 * Each text carries its own heading colour and says whether the buffer is emptied before the copy.
 */
#include "HintsCatalogue.h"

#include "Hints.h"

void SetHint(const THintText& text) {
    // Must come before the copy, which writes only as many lines as the text has. After mapHint,
    // vitalityHint fills [0] and [1]; without the clearing, the map's third and fourth lines would
    // still stand below them.
    if (text.clearsFirst) ClearHint();
    // Only the heading is coloured here. The other lines keep the colour they had, which is white
    // after ClearHint(), so this has to follow the clearing.
    hintColors[0] = text.color;
    // The index is not checked against the buffer, so a text may have at most ten lines; the
    // longest here has four.
    for (qsizetype i = 0; i < text.lines.size(); ++i)
        hintLines[i] = text.lines[i];
}

// Spaces at the ends of a line belong to it: they shift the line off the centre.
// clang-format off
//                              clears colour   lines
const THintText mapHint       {true,  clRed,   {"Карта игрового мира.",
                                                "Идите на другие закладки - ",
                                                "здесь ничего интересного",
                                                "(можно ходить стрелками)"}};
// This hint and agilityHint overwrite the buffer without clearing it. Both fill four lines, as
// many as the longest text here, so nothing of an earlier catalogue hint shows through. Shortening
// either one calls for clearsFirst to be true.
const THintText strengthHint  {false, clAqua,  {"Сила.",
                                                "Влияет почти на все:",
                                                "Урон, жизнь, броню",
                                                "Стоит того, чтобы прокачать"}};
const THintText agilityHint   {false, clAqua,  {"Ловкость.",
                                                "Тоже важная характеристика.",
                                                "Влияет на :",
                                                "Скорость и уворачиваемость"}};
const THintText vitalityHint  {true,  clAqua,  {"Живучесть.",
                                                "Влияет на здоровье и восстановление"}};
const THintText mindHint      {true,  clAqua,  {"Разум.",
                                                "Влияет на ману. "}};
const THintText luckHint      {true,  clAqua,  {"Удача.",
                                                "Влияет на все, но не",
                                                "в этой версии :-("}};
const THintText willpowerHint {true,  clAqua,  {"Сила воли.",
                                                "Важна для восстановления"}};
const THintText workHint      {true,  clAqua,  {"Идти работать.",
                                                "Крутите мышкой и ",
                                                "зарабатывайте деньги"}};
const THintText potionHint    {true,  clAqua,  {"Покупается зелье.",
                                                "Восстанавливает 10 здоровья"}};
const THintText fightHint     {true,  clWhite, {"Жми сюды, чтобы начать драку"}};

const THintText warriorHint   {true,  clAqua,  {"Воин.",
                                                "Довольно силен.",
                                                "Магией владеет плохо."}};
// The last o of "Немногo" is a Latin letter.
const THintText paladinHint   {true,  clAqua,  {"Паладин.",
                                                "Достаточно силен.",
                                                "Немногo владеет магией."}};
const THintText elfHint       {true,  clAqua,  {"Эльф.",
                                                "Ловкое создание к тому",
                                                " же владеющее магией."}};
const THintText mageHint      {true,  clAqua,  {"Маг.",
                                                "Хорошо владеет магией,",
                                                " но довольно слаб."}};
const THintText nameHint      {true,  clWhite, {"Введите сюда имя своего персонажа."}};
const THintText confirmHint   {true,  clWhite, {"Нажатием на эту кнопку",
                                                " вы подтверждаете выбранные параметры ",
                                                "своего персонажа. Больше вы их изменить",
                                                " не сможете! Так что будьте внимательны!"}};
// clang-format on
