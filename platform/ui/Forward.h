/*
 * Lets headers name the forms layer's classes by pointer or reference without their definitions.
 */
#pragma once

namespace ui {

class Application;
class Button3D;
class ComboBox;
class Control;
class Driver;
class Form;
class Grid;
class Host;
class Image;
class ImageList;
class Label;
class ListBox;
class Menu;
class Painter;
class PictureBox;
class Shape;
class TextBox;
class Timer;

}
