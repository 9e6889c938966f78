#pragma once
// The keyword entry of [Ethernet Link Class]: the object class values of the Ethernet Link
// object, nothing of its own.

#include "sections/objectclass/ObjectClassEntry.h"

class EthernetLinkEntry : public ObjectClassEntry {};
