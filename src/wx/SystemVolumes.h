#pragma once
// The volumes the system has mounted: GIO's volume monitor on Linux (through GTK, already
// loaded), the logical drives on Windows.

#include "app/MemoryCards.h"

namespace qm::wxui {

class SystemVolumes : public app::VolumeSource {
public:
    std::vector<app::Volume> volumes() const override;
};

}  // namespace qm::wxui
