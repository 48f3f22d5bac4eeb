import Kit

// Lies centred on the pub.
Box {
    width: 40; height: 40; radius: 20
    color: "#50F2B84B"

    Box { x: 4; y: 4; width: 32; height: 32; radius: 16; color: Theme.bright; borderColor: Theme.ink; borderWidth: 1.5 }
    Icon { x: 11; y: 10; width: 19; name: "mug"; color: Theme.ink }
}
