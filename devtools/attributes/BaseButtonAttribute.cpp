// BaseButtonAttribute: the integer buttons' family lists.
#include "devtools/attributes/BaseButtonAttribute.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "devtools/attributes/TovanPropertyAttribute.h"

namespace tovan {

// Each constructor hands its method names and captions to the button base, then fills enumList,
// either straight from a family name or from a family number through EnumListOf. The constructors
// inherited from MyButtonKind take no family and leave enumList empty, which is what marks a plain
// integer button.
MyButtonIntAttribute::MyButtonIntAttribute(const std::vector<std::string>& methodNames, const std::string& familyName)
    : MyButtonKind<int>(methodNames), enumList(tovan::EnumList(familyName)) {}
// The one family form with captions of its own, so both lists are taken by value and moved on.
MyButtonIntAttribute::MyButtonIntAttribute(std::vector<std::string> methodNames, std::vector<std::string> buttonNames,
                                           BuiltInEnumType family)
    : MyButtonKind<int>(std::move(methodNames), std::move(buttonNames)), enumList(EnumListOf(family)) {}
MyButtonIntAttribute::MyButtonIntAttribute(const std::vector<std::string>& methodNames, BuiltInEnumType family)
    : MyButtonKind<int>(methodNames), enumList(EnumListOf(family)) {}
// NONE is not treated as "no family" here: EnumListOf turns it into a list like the other members,
// so enumList is set.
MyButtonIntAttribute::MyButtonIntAttribute(const std::string& method, BuiltInEnumType family)
    : MyButtonKind<int>(method), enumList(EnumListOf(family)) {}
MyButtonIntAttribute::MyButtonIntAttribute(const std::string& method1, const std::string& method2,
                                           BuiltInEnumType family)
    : MyButtonKind<int>(method1, method2), enumList(EnumListOf(family)) {}
MyButtonIntAttribute::MyButtonIntAttribute(const std::string& method1, const std::string& method2,
                                           const std::string& method3, BuiltInEnumType family)
    : MyButtonKind<int>(method1, method2, method3), enumList(EnumListOf(family)) {}

}  // namespace tovan

#endif
