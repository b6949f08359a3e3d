/*
 * Keeps one bit per service, set while it is withdrawn, so everything is available at the start.
 */
#include "Services/Availability.h"

#include <bitset>

namespace standin {
namespace {

std::bitset<static_cast<size_t>(Service::Count)> withdrawn;

} // namespace

bool IsAvailable(Service service)
{
    return !withdrawn[static_cast<size_t>(service)];
}

void Withdraw(Service service)
{
    withdrawn.set(static_cast<size_t>(service));
}

void RestoreAllServices()
{
    withdrawn.reset();
}

} // namespace standin
