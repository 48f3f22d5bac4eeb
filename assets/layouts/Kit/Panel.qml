import Kit

Box {
    color: Theme.slate
    borderColor: Theme.raised
    radius: Theme.corner
}
