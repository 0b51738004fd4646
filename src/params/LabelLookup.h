#pragma once

// Reading and filling the naming tables. A device byte can be anything up to
// 255, so every lookup is bounds-checked and a value without a name reads "".

#include <QByteArray>
#include <array>
#include <cstddef>

namespace Tarq_Functions_3 {

template <typename T, std::size_t N>
T labelAt(const std::array<T, N>& table, int i)
{
    return (i >= 0 && std::size_t(i) < N) ? table[std::size_t(i)] : T{};
}

template <typename T, std::size_t Rows, std::size_t Cols>
T labelAt(const std::array<std::array<T, Cols>, Rows>& table, int row, int i)
{
    return (row >= 0 && std::size_t(row) < Rows) ? labelAt(table[std::size_t(row)], i) : T{};
}

// Copies a literal list into a table from index 0 up; the rest is left alone.
template <std::size_t N, std::size_t M>
void fillLabels(std::array<QByteArray, N>& table, const char* const (&texts)[M])
{
    static_assert(M <= N, "more names than the table holds");
    for (std::size_t i = 0; i < M; ++i)
        table[i] = QByteArray(texts[i]);
}

} // namespace Tarq_Functions_3
