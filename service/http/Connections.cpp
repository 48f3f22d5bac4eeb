#include "service/http/Connections.h"

namespace quorvo::service {

Connections::Entry::Entry(Connections& connections, boost::beast::tcp_stream& stream)
    : connections_(connections),
      stream_(stream),
      waiting_(connections.waiting_.insert(connections.waiting_.end(), this)) {
    ++connections_.open_;
}

Connections::Entry::~Entry() {
    requestWhole();
    --connections_.open_;
}

void Connections::Entry::requestWhole() {
    if (waiting_ == connections_.waiting_.end()) return;
    connections_.waiting_.erase(waiting_);
    waiting_ = connections_.waiting_.end();
}

void Connections::cutLongestWaiting() {
    if (waiting_.empty()) return;
    // Its read ends at once, and with it the connection; it is counted until then.
    Entry& longest = *waiting_.front();
    waiting_.pop_front();
    longest.waiting_ = waiting_.end();
    longest.stream_.close();
}

}  // namespace quorvo::service
