#pragma once
// The SOAP run time's registries: invokable interfaces (namespace, encoding,
// default SOAP action) and remotable types (classes and arrays) by their XML
// names. A registration under a name already held replaces it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

struct TnInterfaceSOAP {
  std::string Nome;
  std::string Namespace;
  std::string Encoding;
  std::string SoapAction;
};

struct TnTipoSOAP {
  std::string Nome;
  std::string Namespace;
  std::string NomeXML;
  bool Array = false;  // registered as an XML type (array) rather than a class
};

class TnRegistroSOAP {
 public:
  void RegisterInterface(TnInterfaceSOAP i);
  void RegisterXSClass(std::string_view nome, std::string_view ns, std::string_view nomeXML);
  void RegisterXSInfo(std::string_view nome, std::string_view ns, std::string_view nomeXML);
  std::optional<TnInterfaceSOAP> Interface(std::string_view nome) const;
  std::optional<TnTipoSOAP> Tipo(std::string_view nome) const;
  std::vector<TnTipoSOAP> Tipos() const;

 private:
  void RegistrarTipo(TnTipoSOAP t);
  std::vector<TnInterfaceSOAP> interfaces_;
  std::vector<TnTipoSOAP> tipos_;
};

// The process's registries.
TnRegistroSOAP& InvRegistry();

}  // namespace pl
