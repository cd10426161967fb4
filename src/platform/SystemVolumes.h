#pragma once
// The volumes the system has mounted: GIO's volume monitor on Linux (SystemVolumesGio.cpp),
// the logical drives on Windows (SystemVolumesWindows.cpp).

#include "app/MemoryCards.h"

namespace qm::platform {

class SystemVolumes : public app::VolumeSource {
  public:
    std::vector<app::Volume> volumes() const override;
};

}  // namespace qm::platform
