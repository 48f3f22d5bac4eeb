import Kit

Footer {
    height: 48

    Wordmark { x: 160 - width / 2; y: 10; size: 16 }
}
