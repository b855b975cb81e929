#include "platform/ui/MessageTree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace pl {

std::string NomeTipoMensagem(int tipo) {
  static const char* const nomes[] = {"ntMsgErro",        "ntMsgAviso",      "ntMsgIncosistencia", "ntMsgSQL",
                                      "ntMsgInformacao",  "ntMsgConfirmacao", "ntMsgExclusao",      "ntMsgRobo",
                                      "ntMsgRoboAlerta",  "ntMsgHome"};
  return tipo >= 0 && tipo <= 9 ? nomes[tipo] : "";
}

std::string RotuloTipoMensagem(int tipo) {
  static const char* const rotulos[] = {"Erro",        "Aviso",       "Inconsistência", "SQL",
                                        "Informação",  "Confirmação", "Exclusão",       "Robô",
                                        "Robô Alerta", "Início"};
  return tipo >= 0 && tipo <= 9 ? rotulos[tipo] : "";
}

TnNoMsg TnListaMensagem::MsgTree(int tipo, std::string_view texto, TnNoMsg pai) {
  return AddMensagem(tipo, texto, 0, 0, 0, pai);
}

TnNoMsg TnListaMensagem::AddMensagem(int tipo, std::string_view texto, int empresa, int estab, int contrato,
                                     TnNoMsg pai) {
  TnMensagemNo n;
  n.Id = static_cast<TnNoMsg>(nos_.size()) + 1;
  n.Tipo = tipo;
  n.Texto = std::string(texto);
  n.Empresa = empresa;
  n.Estab = estab;
  n.Contrato = contrato;
  // An unknown parent puts the line at the top level rather than losing it.
  n.IdPai = No(pai) ? pai : 0;
  if (n.IdPai) {
    nos_[static_cast<std::size_t>(n.IdPai - 1)].Filhos.push_back(n.Id);
  } else {
    topo_.push_back(n.Id);
  }
  nos_.push_back(std::move(n));
  return static_cast<TnNoMsg>(nos_.size());
}

int TnListaMensagem::GetMaiorTipoMensagem() const {
  int r = ntMsgSemTipo;
  for (const auto& n : nos_) r = std::max(r, n.Tipo);
  return r;
}

bool TnListaMensagem::TemTipo(int tipo) const {
  return std::any_of(nos_.begin(), nos_.end(), [&](const TnMensagemNo& n) { return n.Tipo == tipo; });
}

void TnListaMensagem::Limpar() {
  nos_.clear();
  topo_.clear();
}

void TnListaMensagem::SetarIconErro(TnNoMsg id) {
  if (No(id)) nos_[static_cast<std::size_t>(id - 1)].Icone = imErro;
}

void TnListaMensagem::SetarIconAviso(TnNoMsg id) {
  if (!No(id)) return;
  auto& n = nos_[static_cast<std::size_t>(id - 1)];
  if (n.Icone != imErro) n.Icone = imAviso;
}

const TnMensagemNo* TnListaMensagem::No(TnNoMsg id) const {
  if (id < 1 || static_cast<std::size_t>(id) > nos_.size()) return nullptr;
  return &nos_[static_cast<std::size_t>(id - 1)];
}

const std::vector<TnNoMsg>& TnListaMensagem::Filhos(TnNoMsg id) const {
  static const std::vector<TnNoMsg> vazio;
  if (id == 0) return topo_;
  const auto* n = No(id);
  return n ? n->Filhos : vazio;
}

std::string TnListaMensagem::ParaTexto() const {
  std::string r;
  std::function<void(TnNoMsg, int)> escrever = [&](TnNoMsg id, int nivel) {
    const auto& n = nos_[static_cast<std::size_t>(id - 1)];
    std::string linha = n.Icone == imErro ? "(x)" : n.Icone == imAviso ? "(!)" : "";
    std::string rotulo = RotuloTipoMensagem(n.Tipo);
    if (!rotulo.empty()) linha += (linha.empty() ? "[" : " [") + rotulo + "]";
    if (!n.Texto.empty()) linha += (linha.empty() ? "" : " ") + n.Texto;
    std::string tags;
    auto tag = [&](const char* nome, int v) {
      if (!v) return;
      if (!tags.empty()) tags += ", ";
      tags += std::string(nome) + ": " + std::to_string(v);
    };
    tag("Empresa", n.Empresa);
    tag("Filial", n.Estab);
    tag("Contrato", n.Contrato);
    if (!tags.empty()) linha += (linha.empty() ? "(" : " (") + tags + ")";
    r.append(static_cast<std::size_t>(nivel) * 2, ' ');
    r += linha + "\n";
    for (TnNoMsg f : n.Filhos) escrever(f, nivel + 1);
  };
  for (TnNoMsg t : topo_) escrever(t, 0);
  return r;
}

std::string TnListaMensagem::ParaJson(int indentacao) const {
  using json = nlohmann::ordered_json;
  std::function<json(TnNoMsg)> no = [&](TnNoMsg id) {
    const auto& n = nos_[static_cast<std::size_t>(id - 1)];
    json j = json::object();
    j["kind"] = n.Tipo == ntMsgSemTipo ? json(nullptr) : json(n.Tipo);
    std::string nome = NomeTipoMensagem(n.Tipo);
    j["kindName"] = nome.empty() ? json(nullptr) : json(nome);
    j["text"] = n.Texto;
    j["company"] = n.Empresa ? json(n.Empresa) : json(nullptr);
    if (n.Estab) j["branch"] = n.Estab;
    if (n.Icone != imNenhum) j["icon"] = n.Icone == imErro ? "error" : "warning";
    j["contract"] = n.Contrato ? json(n.Contrato) : json(nullptr);
    json filhos = json::array();
    for (TnNoMsg f : n.Filhos) filhos.push_back(no(f));
    j["children"] = std::move(filhos);
    return j;
  };
  json raiz = json::array();
  for (TnNoMsg t : topo_) raiz.push_back(no(t));
  // Texts are UTF-8 from our own code; replace rather than fail on a bad byte.
  return raiz.dump(indentacao, ' ', false, json::error_handler_t::replace);
}

TnListaMensagem& ListaMensagensProcesso() {
  static TnListaMensagem lista;
  return lista;
}

}  // namespace pl
