import Kit

Arc {
    id: spinner

    width: 36
    height: width
    thickness: width / 9
    color: "#30F6EEDF"

    Arc {
        anchors.fill: parent
        thickness: spinner.thickness
        color: Theme.bright
        from: visible ? Stage.clock * 0.36 % 360 : 0
        sweep: 100
    }
}
