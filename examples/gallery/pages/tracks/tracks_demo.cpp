/*
 * Passes the stat changes made on the track pages to UserData, by an amount or to a value.
 */
#include "examples/gallery/pages/tracks/tracks_demo.h"

#include "framework/data/records/user_data.h"

namespace vela {

using namespace zemko;

void TracksDemo::AddStat(int statId, int amount) {
    Guarded([&] { UserData::AddStat(statId, amount); });
}

void TracksDemo::SetStat(int statId, int value) {
    Guarded([&] { UserData::SetStat(statId, value); });
}

} // namespace vela
