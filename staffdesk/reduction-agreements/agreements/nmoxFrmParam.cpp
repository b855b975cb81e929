/*
 * Turns a list of parameter definitions into inputs, asks for their values and joins them into one
 * formula text. ShowModal drives the run: it configures the inputs on first use, fills in the
 * scripted answers, then lets the button handlers validate and build the result. When
 * EstaAlterandoFormula is set, cancelling or closing rebuilds the formula too, even from values
 * that fail validation.
 */
#include "staffdesk/reduction-agreements/agreements/nmoxFrmParam.h"

#include <algorithm>
#include <climits>

#include "platform/core/StrUtils.h"
#include "platform/screens/Dicionario.h"
#include "platform/ui/Dialogos.h"

namespace {

// Empty pieces are dropped, so "A;;B;" gives A and B, and an empty text gives no options.
std::vector<std::string> PartesOpcoes(const std::string& texto) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < texto.size()) {
    const std::size_t p = texto.find(';', i);
    const std::string parte = texto.substr(i, p == std::string::npos ? std::string::npos : p - i);
    if (!parte.empty()) r.push_back(parte);
    if (p == std::string::npos) break;
    i = p + 1;
  }
  return r;
}

// Characters of a text in UTF-8.
int Largura(const std::string& s) {
  // Continuation bytes (10xxxxxx) are not counted, so "Função" takes 8 bytes but is 6 wide.
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

TnmoxFrmParam::TnmoxFrmParam() = default;

void TnmoxFrmParam::ConfigurarParam() {
  entradas_.clear();
  int maior = INT_MIN;
  for (const pl::ParamItemDef& item : itens_) {
    TnEntrada e;
    e.Nome = item.Alias;
    const pl::TnDefinicaoCampo* def = *item.Dicionario ? pl::PegarDefinicao(item.Dicionario) : nullptr;
    // The item's own caption wins, then the dictionary's, then the alias.
    e.Caption = *item.Caption ? item.Caption : def != nullptr ? def->Caption : std::string(item.Alias);
    e.Hint = std::string(item.Hint).substr(0, 255);
    e.Opcoes = PartesOpcoes(item.CtrlNameValues);
    e.Requerido = item.Requerid;
    e.Texto = item.Value;
    e.LarguraCaption = Largura(e.Caption);
    maior = std::max(maior, e.LarguraCaption);
    entradas_.push_back(std::move(e));
  }
  for (TnEntrada& e : entradas_) e.LarguraCaption = maior;
  configurado_ = true;
}

// The pointer goes into entradas_, so it is invalid once ConfigurarParam rebuilds the list.
TnmoxFrmParam::TnEntrada* TnmoxFrmParam::Entrada(const std::string& nome) {
  for (TnEntrada& e : entradas_)
    if (e.Nome == nome) return &e;
  return nullptr;
}

bool TnmoxFrmParam::CheckValores() {
  for (std::size_t i = 0; i < entradas_.size(); ++i) {
    const TnEntrada& e = entradas_[i];
    if (!e.Requerido || !e.Texto.empty() || e.Nome == "pPrencher") continue;
    pl::nMessageDlg("Valor do campo " + e.Caption + " não pode ser Nulo!", pl::mtError, {"Ok"});
    foco_ = static_cast<int>(i);
    return false;
  }
  return true;
}

void TnmoxFrmParam::GerarFormula() {
  std::string r;
  for (const TnEntrada& e : entradas_) {
    if (e.Nome == "pPrencher" && e.Texto.empty())
      r += "; ";
    else
      r += ";" + pl::Trim(e.Texto);
  }
  // Drops the leading separator: "10", "" and "abc " give "10;;abc", so an empty value still keeps
  // its position.
  formulaComposta_ = r.empty() ? r : r.substr(1);
}

bool TnmoxFrmParam::nBtnOkClick() {
  if (!CheckValores()) return false;
  GerarFormula();
  return true;
}

void TnmoxFrmParam::nBtnCancelClick() {
  if (EstaAlterandoFormula) GerarFormula();
}

void TnmoxFrmParam::FormClose() {
  if (EstaAlterandoFormula) GerarFormula();
}

bool TnmoxFrmParam::ShowModal() {
  // Items added after this point need another ConfigurarParam call to get an input.
  if (!configurado_) ConfigurarParam();
  const pl::TnRespostasDialogo& respostas = pl::TnRespostasDialogo::Instancia();
  for (TnEntrada& e : entradas_) {
    std::string valor;
    if (respostas.RoteiroTexto("Informe o valor do campo " + e.Caption, valor)) e.Texto = valor;
  }
  const bool ok = pl::nMessageDlg(Caption, pl::mtConfirmation, {"OK", "Cancelar"}, 0, 1) == 0;
  if (ok && nBtnOkClick()) {
    FormClose();
    return true;
  }
  if (!ok) nBtnCancelClick();
  FormClose();
  return false;
}
