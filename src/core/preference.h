#pragma once
// The preference store as the game uses it: every value is kept as text in the engine's store, encoded by
// a small code of its own and followed by "@" and a checksum. An absent or damaged value reads back as the
// caller's default. The kind of code follows the C++ type of the value (or of the default): integers,
// floats, and text for strings and everything else (doubles among them).

#include <cstdint>
#include <string>
#include <type_traits>

class KRX_Preference {
public:
    static KRX_Preference* getInstance();
    static inline KRX_Preference* pKRX_Pref = nullptr;

    // The digit symbols of the number codes.
    std::string key = "0123456789abcdefghijklmnopqrstuvwxyz";

    enum Kind { Kind_Int = 0, Kind_Float = 1, Kind_String = 2, Kind_Other = 3 };
    template <class T>
    static constexpr Kind getDataType() {
        using V = std::decay_t<T>;
        if constexpr (std::is_same_v<V, bool>)
            return Kind_Other;
        else if constexpr (std::is_integral_v<V>)
            return Kind_Int;
        else if constexpr (std::is_same_v<V, float>)
            return Kind_Float;
        else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, const char*> || std::is_same_v<V, char*>)
            return Kind_String;
        else
            return Kind_Other;
    }

    template <class T>
    void _Set(const std::string& k, const T& value) {
        using V = std::decay_t<T>;
        if constexpr (getDataType<T>() == Kind_Int)
            store(k, _Encode_Int(static_cast<int>(value)));
        else if constexpr (getDataType<T>() == Kind_Float)
            store(k, _Encode_Float(value));
        else if constexpr (getDataType<T>() == Kind_String)
            store(k, _Encode_String(std::string(value)));
        else if constexpr (std::is_same_v<V, double>)
            store(k, _Encode_String(doubleText(value)));
        else
            static_assert(std::is_same_v<V, double>, "the store keeps integers, floats, doubles and strings");
    }

    template <class T>
    T _Get(const std::string& k, const T& defaulValue) {
        std::string encoded;
        if (!readVerified(k, encoded)) return defaulValue;
        if constexpr (getDataType<T>() == Kind_Int)
            return static_cast<T>(_Decode_Int(encoded));
        else if constexpr (getDataType<T>() == Kind_Float)
            return _Decode_Float(encoded);
        else if constexpr (std::is_same_v<T, std::string>)
            return _Decode_String(encoded);
        else if constexpr (std::is_same_v<T, double>)
            return parseDouble(_Decode_String(encoded), defaulValue);
        else
            static_assert(std::is_same_v<T, double>, "the store keeps integers, floats, doubles and strings");
    }
    std::string _Get(const std::string& k, const char* defaulValue) { return _Get(k, std::string(defaulValue)); }

    bool _isKey_AlreadyPresent(const std::string& k);
    void _SaveAll();
    void _deleteAll();
    void _Delete_GivenKey(const std::string& k);
    void _checkEndecode();

    // ---- the codes ----
    static std::string _Encode_Int(int value);
    static int _Decode_Int(const std::string& text);
    static std::string _Encode_Float(float value);
    static float _Decode_Float(const std::string& text);
    static std::string _Encode_String(const std::string& value);
    static std::string _Decode_String(const std::string& text);
    // Adler-32 over the text and the salt, one character at a time.
    static int64_t CRC(const std::string& encoded);
    // Numbers in general form ("." as the point, 7 significant digits for floats, 15 for doubles).
    static std::string floatText(float value);
    static std::string doubleText(double value);
    static double parseDouble(const std::string& text, double fallback);

private:
    void store(const std::string& k, const std::string& encoded);
    // The encoded part of a stored value when its checksum holds.
    bool readVerified(const std::string& k, std::string& encoded);
};
