#pragma once
// A web page without a browser for the screens that fill a site's form:
// documents built by the test from elements (tag, id, name, text), the
// events a browser raises on navigation, and a click handler per element.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/ui/IWebPage.h"

namespace teste_pagina_web {

class ElementoFalso : public pl::IWebElement {
 public:
  ElementoFalso(std::string tag, std::string id, std::string nome, std::string texto, ElementoFalso* pai)
      : tag_(std::move(tag)), id_(std::move(id)), nome_(std::move(nome)), texto_(std::move(texto)), pai_(pai) {}
  std::string TagName() const override { return tag_; }
  std::string Id() const override { return id_; }
  std::string Name() const override { return nome_; }
  std::string GetAttribute(std::string_view n) const override {
    auto i = atributos_.find(std::string(n));
    return i == atributos_.end() ? std::string() : i->second;
  }
  void SetAttribute(std::string_view n, std::string_view v) override { atributos_[std::string(n)] = std::string(v); }
  std::string Value() const override { return valor_; }
  void SetValue(std::string_view v) override {
    if (recusar_) throw std::runtime_error("elemento recusou o valor");
    valor_ = std::string(v);
    ++escritas_;
  }
  bool Checked() const override { return marcado_; }
  void SetChecked(bool m) override { marcado_ = m; }
  std::string InnerText() const override { return texto_; }
  std::string InnerHtml() const override {
    auto i = atributos_.find("innerHTML");
    return i == atributos_.end() ? texto_ : i->second;
  }
  void Click() override {
    ++cliques_;
    if (aoClicar_) aoClicar_();
  }
  pl::IWebElement* Parent() const override { return pai_; }
  void DispararEvento(std::string_view evento) override { eventos_.emplace_back(evento); }
  std::vector<std::string> eventos_;

  std::function<void()> aoClicar_;
  bool recusar_ = false;
  int cliques_ = 0;
  int escritas_ = 0;
  std::map<std::string, std::string> atributos_;

 private:
  std::string tag_, id_, nome_, texto_, valor_;
  bool marcado_ = false;
  ElementoFalso* pai_;
};

class DocumentoFalso : public pl::IWebDocument {
 public:
  explicit DocumentoFalso(std::string titulo) : titulo_(std::move(titulo)) {
    corpo_ = &Add("body", "", "");
  }
  std::string Title() const override { return titulo_; }
  pl::IWebElement* Body() override { return corpo_; }
  std::vector<pl::IWebElement*> ElementsByTagName(std::string_view tag) override {
    std::vector<pl::IWebElement*> r;
    for (auto& e : elementos_)
      if (pl::SameText(e->TagName(), tag)) r.push_back(e.get());
    return r;
  }
  std::vector<pl::IWebElement*> ElementsByName(std::string_view nome) override {
    std::vector<pl::IWebElement*> r;
    for (auto& e : elementos_)
      if (e->Name() == nome) r.push_back(e.get());
    return r;
  }
  pl::IWebElement* ElementById(std::string_view id) override { return PorId(id); }
  std::vector<pl::IWebElement*> ElementsByClassName(std::string_view classe) override {
    // As the browser does: an element with every class of the text.
    std::vector<pl::IWebElement*> r;
    for (auto& e : elementos_) {
      const auto tem = pl::StrToStrArray(e->GetAttribute("class"), " ");
      bool todas = true;
      for (const std::string& c : pl::StrToStrArray(classe, " "))
        if (!c.empty() && std::none_of(tem.begin(), tem.end(), [&](const std::string& t) { return pl::SameText(t, c); }))
          todas = false;
      if (todas && !tem.empty()) r.push_back(e.get());
    }
    return r;
  }

  ElementoFalso& Add(std::string tag, std::string id, std::string nome, std::string texto = {},
                     ElementoFalso* pai = nullptr) {
    elementos_.push_back(std::make_unique<ElementoFalso>(std::move(tag), std::move(id), std::move(nome),
                                                         std::move(texto), pai ? pai : corpo_));
    return *elementos_.back();
  }
  ElementoFalso* PorId(std::string_view id) {
    for (auto& e : elementos_)
      if (e->Id() == id) return e.get();
    return nullptr;
  }
  ElementoFalso* PorNome(std::string_view nome) {
    for (auto& e : elementos_)
      if (e->Name() == nome) return e.get();
    return nullptr;
  }

 private:
  std::string titulo_;
  std::vector<std::unique_ptr<ElementoFalso>> elementos_;
  ElementoFalso* corpo_ = nullptr;
};

class PaginaFalsa : public pl::IWebPage {
 public:
  // What a navigation loads: a new document for the address.
  using TCarregar = std::function<std::unique_ptr<DocumentoFalso>(PaginaFalsa&, std::string_view)>;
  explicit PaginaFalsa(TCarregar carregar) : carregar_(std::move(carregar)) {}

  void SetSilent(bool s) override { silencioso_ = s; }
  void Navigate(std::string_view endereco) override {
    endereco_ = std::string(endereco);
    auto doc = carregar_(*this, endereco);
    // No document: the site answers 404.
    if (!doc) {
      if (OnErroNavegacao) OnErroNavegacao(*this, 404);
      return;
    }
    Carregar(std::move(doc));
  }
  pl::IWebDocument* Document() override { return doc_.get(); }
  std::string Url() const override { return endereco_; }
  void ExecutarScript(std::string_view script) override {
    // A copy: a script the handler runs in turn may grow the list.
    const std::string texto(script);
    scripts_.push_back(texto);
    if (aoScript_) aoScript_(*this, texto);
  }
  std::vector<std::string> scripts_;
  std::function<void(PaginaFalsa&, const std::string&)> aoScript_;
  // What the site serves at an address: false when nothing.
  bool BaixarArquivo(std::string_view endereco, std::string_view nome, std::string_view pasta) override {
    baixados_.push_back(std::string(endereco) + "|" + std::string(nome) + "|" + std::string(pasta));
    return aoBaixar_ ? aoBaixar_(std::string(endereco), std::string(nome), std::string(pasta)) : false;
  }
  // The page starts a download of its own, as the browser reports it.
  void IniciarDownload(const std::string& endereco) {
    if (OnAntesBaixarArquivo) OnAntesBaixarArquivo(*this, endereco);
  }
  std::vector<std::string> baixados_;
  std::function<bool(const std::string&, const std::string&, const std::string&)> aoBaixar_;
  void ProcessarMensagens() override { ++mensagens_; }

  // Loads a document as the site's answer, raising the browser's events.
  void Carregar(std::unique_ptr<DocumentoFalso> doc) {
    antigos_.push_back(std::move(doc_));
    doc_ = std::move(doc);
    if (OnProgressChange) OnProgressChange(*this, 50, 100);
    const DocumentoFalso* carregado = doc_.get();
    if (OnDocumentComplete) OnDocumentComplete(*this);
    // A navigation started by the handler has replaced the document: the
    // browser reports the end of that load, not of this one.
    if (OnProgressChange && doc_.get() == carregado) OnProgressChange(*this, 0, 0);
  }
  DocumentoFalso* Doc() const { return doc_.get(); }

  bool silencioso_ = false;
  int mensagens_ = 0;
  std::string endereco_;

 private:
  TCarregar carregar_;
  std::unique_ptr<DocumentoFalso> doc_;
  // Documents replaced stay alive: a click handler may still be running.
  std::vector<std::unique_ptr<DocumentoFalso>> antigos_;
};

}  // namespace teste_pagina_web
