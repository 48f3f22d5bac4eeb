#pragma once

#include <boost/beast/core/tcp_stream.hpp>
#include <list>

namespace quorvo::service {

/// The open connections, as many as the server allows, and those of them that have not yet sent a whole request, in
/// the order that they came. Used on the server's thread only.
class Connections {
public:
    explicit Connections(std::size_t most) : most_(most) {}

    /// Counts a connection from its arrival until it goes.
    class Entry {
    public:
        Entry(Connections& connections, boost::beast::tcp_stream& stream);
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry();

        /// Once its request is whole, it is no longer cut to make room.
        void requestWhole();

    private:
        friend Connections;
        Connections& connections_;
        boost::beast::tcp_stream& stream_;
        std::list<Entry*>::iterator waiting_;
    };

    bool full() const { return open_ >= most_; }
    /// Whether one could be cut to make room.
    bool anyWaiting() const { return !waiting_.empty(); }
    /// Cuts the one that has waited longest without a whole request.
    void cutLongestWaiting();

private:
    std::size_t most_;
    std::size_t open_ = 0;
    std::list<Entry*> waiting_;
};

}  // namespace quorvo::service
