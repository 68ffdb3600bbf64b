"""Where the menus put things on a W x H screen: an area of the 1280 x 1024 reference screen's shape, as
large as the screen holds, centred, at one scale s (reference pixels per screen pixel) across and down."""


class MenuLayout:
    def __init__(self, W, H):
        self.s = max(1280 / W, 1024 / H)
        self.iw = min(W, int(1280 / self.s + 0.5))
        self.ih = min(H, int(1024 / self.s + 0.5))
        self.left = (W - self.iw) // 2
        self.top = (H - self.ih) // 2

    def x(self, v):
        """A place across the area, given in the area's pixels."""
        return self.left + v

    def y(self, v):
        return self.top + v

    def pair(self):
        """The confirm button of the bottom-right pair ("add", "select", "start")."""
        return (self.x(self.iw - self.iw // 10), self.y(self.ih - self.ih / 6))

    def main_row(self, i):
        return (self.x(self.iw / 2), self.y(self.ih / 1.5 + i * 60 / self.s))

    def pause_row(self, i):
        return (self.x(self.iw / 2), self.y(self.ih / 2 + i * 60 / self.s))

    def profile_slot(self, i):
        return (self.x(self.iw / 2), self.y(self.ih / 1.8 + i * 60 / self.s))
