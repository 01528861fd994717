#include "TStrings.h"

#include "TStringList.h"

void TStrings::AssignTo(TStringList& List) const
{
    List.Clear();
    const std::size_t N = Count();
    std::size_t CharCount = 0;
    for (std::size_t I = 0; I < N; ++I)
        CharCount += Get(I).size();
    List.Reserve(N, CharCount);
    for (std::size_t I = 0; I < N; ++I)
        List.Add(Get(I), GetObject(I));
}
