#pragma once
// The skeleton JSON of a stand-in skeleton: its bones, slots with region attachments, skins,
// named events and animations whose durations are exact (a rotate key at 0 and at the length).
#include <nlohmann/json_fwd.hpp>

#include "tools/standin/standin_data.h"

namespace standin {

nlohmann::json skeleton_json(const Entry& e, const Skeleton& k);

} // namespace standin
