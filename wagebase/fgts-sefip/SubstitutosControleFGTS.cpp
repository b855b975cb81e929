#include "wagebase/fgts-sefip/SubstitutosControleFGTS.h"

#include <map>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

using namespace pl;

namespace {

std::map<std::string, TnCtrDMCadastroSubstituto::TnFonte>& Fontes() {
  static std::map<std::string, TnCtrDMCadastroSubstituto::TnFonte> f;
  return f;
}

// Names are upper-cased here and on storing, which makes the lookup ignore case. The pointer leads
// into the map and is good only until the sources are cleared.
const TnCtrDMCadastroSubstituto::TnFonte* Fonte(const std::string& classe) {
  auto it = Fontes().find(UpperCase(classe));
  return it == Fontes().end() ? nullptr : &it->second;
}

}  // namespace

TnCtrDMCadastroSubstituto::TnCtrDMCadastroSubstituto() : ds_(std::make_unique<TnClientDataSet>("cdsCadastro")) {}
// Defined here because the header only forward-declares TnClientDataSet, and unique_ptr needs the
// full type to delete it.
TnCtrDMCadastroSubstituto::~TnCtrDMCadastroSubstituto() = default;

void TnCtrDMCadastroSubstituto::SetFonteDados(std::string_view classe, TnFonte fonte) {
  Fontes()[UpperCase(classe)] = std::move(fonte);
}

void TnCtrDMCadastroSubstituto::LimparFontesDados() { Fontes().clear(); }

std::vector<std::string>& TnCtrDMCadastroSubstituto::Pedidos() {
  static std::vector<std::string> p;
  return p;
}

void TnCtrDMCadastroSubstituto::Registrar(const std::string& pedido) { Pedidos().push_back(ClassName() + ": " + pedido); }

void TnCtrDMCadastroSubstituto::SetModo(std::string_view modo) {
  modo_ = std::string(modo);
  Registrar("modo " + modo_);
}

void TnCtrDMCadastroSubstituto::SetVerificaSelecaoManual(std::string_view campos) {
  selecao_ = std::string(campos);
  Registrar("seleção " + selecao_);
}

void TnCtrDMCadastroSubstituto::RefreshDataSet() {
  // An open dataset keeps its rows; the source is not asked again.
  if (ds_->Active()) return;
  if (const TnFonte* f = Fonte(ClassName()); f && f->Abrir) f->Abrir(*this);
  // When the source only defined fields, or there is none, the dataset opens empty; with no fields
  // at all it stays closed.
  if (!ds_->Active() && ds_->FieldDefs().Count() > 0) ds_->CreateDataSet();
}

bool TnCtrDMCadastroSubstituto::Localizar(std::string_view campos, const std::vector<Variant>& valores) {
  std::string texto;
  for (const Variant& v : valores) texto += (texto.empty() ? "" : ";") + VarToStr(v);
  // Recorded before the checks, so a search that finds nothing is listed too.
  Registrar("chave " + std::string(campos) + "=" + texto);
  if (!ds_->Active() || valores.empty()) return false;
  // A single value goes to Locate as it is, several go as one array, one element per field.
  return valores.size() == 1 ? ds_->Locate(campos, valores[0]) : ds_->Locate(campos, Variant(valores));
}

void TnCtrDMCadastroSubstituto::ShowModal() {
  Registrar("exibida");
  const TnFonte* f = Fonte(ClassName());
  // By now "exibida" is already in the list, even though the screen is refused.
  if (!f || !f->Mostrar) throw Exception(ClassName() + ".ShowModal: não disponível ainda");
  f->Mostrar(*this);
}

PL_REGISTER_CLASS(TnCtrDMDebitoFGTS);
PL_REGISTER_CLASS(TnCtrDCDebitoFGTS);
PL_REGISTER_CLASS(TnCtrDMDebitoFGTSFunc);
PL_REGISTER_CLASS(TnCtrDCDebitoFGTSFunc);
