/*
 * Keeps a line list's text and replaces it in single counted steps, holding on to the text each
 * step replaced.
 */
#include "EditorText.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

EditorText::EditorText(std::string Initial)
    : Current(std::move(Initial))
{
}

void EditorText::SetText(std::size_t Bytes, const TextWriter& Write)
{
    Held = Current;
    // Current is filled only after being copied to Held, so old views of it read 0xFF.
    std::ranges::fill(Current, '\xFF');
    std::string New;
    New.reserve(Bytes);
    Write(Held, [&New](std::string_view Piece) { New.append(Piece); });
    if (New.size() != Bytes)
        throw std::logic_error("the writer wrote other than the bytes it announced");
    Current = std::move(New);
    ++StepCount;
}
