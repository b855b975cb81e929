#pragma once
// The typed element layer of the income-statement documents, on the
// platform's XML document: a container element whose value children are
// written in place (created at the end on first write), a list of items of
// one tag, and a run of repeated elements of one name inside a parent.
// Objects are handles on the document's elements and live as long as it.
#include <string>
#include <string_view>

#include "platform/files/XmlDocument.h"

namespace staffdesk::xmlbind {

class TXMLNode {
 public:
  TXMLNode() = default;
  explicit TXMLNode(pl::TnXMLNode n) : n_(n) {}
  virtual ~TXMLNode() = default;

  pl::TnXMLNode Node() const { return n_; }
  // The element and its descendants as XML text, without declaration.
  std::string XML() const { return n_.Xml(); }

 protected:
  // Text of a value child; "" when it was never written.
  std::string Valor(std::string_view nome) const { return n_.ChildNode(nome).Text(); }
  void SetValor(std::string_view nome, std::string_view valor) { Filho(nome).SetText(valor); }
  int ValorInteiro(std::string_view nome) const;
  void SetValorInteiro(std::string_view nome, int valor) { SetValor(nome, std::to_string(valor)); }
  // The child of that name, appended at the end when missing.
  pl::TnXMLNode Filho(std::string_view nome);

  pl::TnXMLNode n_;
};

// A list element: items of one tag, in order.
template <class TItem>
class TXMLNodeCollection : public TXMLNode {
 public:
  TXMLNodeCollection(pl::TnXMLNode n, const char* tagItem) : TXMLNode(n), tag_(tagItem) {}
  int Count() const { return static_cast<int>(n_.ChildNodes(tag_).size()); }
  TItem Item(int indice) const { return TItem(n_.ChildNodes(tag_).at(static_cast<std::size_t>(indice))); }
  TItem Add() { return TItem(n_.AddChild(tag_)); }
  TItem Insert(int indice) {
    const auto itens = n_.ChildNodes(tag_);
    const pl::TnXMLNode antes =
        indice >= 0 && static_cast<std::size_t>(indice) < itens.size() ? itens[indice] : pl::TnXMLNode();
    return TItem(n_.InsertChildBefore(tag_, antes));
  }

 private:
  const char* tag_;
};

// Repeated elements of one name among a parent's children. A new one goes
// after the last of them (at the end when there is none yet).
template <class TElemento>
class TXMLRepeticao {
 public:
  TXMLRepeticao(pl::TnXMLNode pai, const char* nome) : pai_(pai), nome_(nome) {}
  int Count() const { return static_cast<int>(pai_.ChildNodes(nome_).size()); }
  TElemento Item(int indice) const {
    return TElemento(pai_.ChildNodes(nome_).at(static_cast<std::size_t>(indice)));
  }
  TElemento Add() { return TElemento(pai_.AddChild(nome_)); }
  TElemento Insert(int indice) {
    const auto els = pai_.ChildNodes(nome_);
    const pl::TnXMLNode antes =
        indice >= 0 && static_cast<std::size_t>(indice) < els.size() ? els[indice] : pl::TnXMLNode();
    return TElemento(pai_.InsertChildBefore(nome_, antes));
  }

 private:
  pl::TnXMLNode pai_;
  const char* nome_;
};

// The value forms of the documents.
// Amount rounded to cents, comma before the decimals, no thousands
// separator, minus when negative: 1234.5 -> "1234,50", 0 -> "0,00".
std::string FormatarValor(double valor);
// Only the digits of a registration (CPF, CNPJ, CEI).
std::string FormatarInscricao(std::string_view inscricao);
// The name with accents removed; cut to `maximo` characters when above 0.
std::string FormatarNome(std::string_view nome, int maximo = 0);

}  // namespace staffdesk::xmlbind

// Accessors of a value child: Get<Nome> and Set<Nome>.
#define XMLBIND_TEXTO(Nome, tag)                                     \
  std::string Get##Nome() const { return Valor(tag); }               \
  void Set##Nome(std::string_view v) { SetValor(tag, v); }
#define XMLBIND_INTEIRO(Nome, tag)                                   \
  int Get##Nome() const { return ValorInteiro(tag); }                \
  void Set##Nome(int v) { SetValorInteiro(tag, v); }
// A list child: created at the end on first access.
#define XMLBIND_LISTA(Classe, Nome, tag) \
  Classe Get##Nome() { return Classe(Filho(tag)); }
// A list class of items `TItem` with tag `tagItem`.
#define XMLBIND_CLASSE_LISTA(Classe, TItem, tagItem)                                   \
  class Classe : public ::staffdesk::xmlbind::TXMLNodeCollection<TItem> {              \
   public:                                                                             \
    explicit Classe(pl::TnXMLNode n) : TXMLNodeCollection<TItem>(n, tagItem) {}       \
  };
