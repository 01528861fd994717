/*
 * Copies every line into List, reserving room for the line count and their bytes first.
 */
#include "TStrings.h"

#include "TStringList.h"

void TStrings::AssignTo(TStringList& List) const
{
    List.Clear();
    const std::size_t N = Count();
    std::size_t Bytes = 0;
    for (std::size_t I = 0; I < N; ++I)
        Bytes += Get(I).size();
    List.Reserve(N, Bytes);
    for (std::size_t I = 0; I < N; ++I)
        List.Add(Get(I), GetObject(I));
}
