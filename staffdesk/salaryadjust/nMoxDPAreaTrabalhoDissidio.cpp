#include "staffdesk/salaryadjust/nMoxDPAreaTrabalhoDissidio.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"

namespace staffdesk {

namespace {

constexpr const char* kArea = "TnMoxDPAreaTrabalhoDissidio";

const pl::ParamItemDef kFormWizard[] = {
    {.Alias = "pCodigoSindDissidio", .Caption = "Código Dissídio", .Dicionario = "CODIGOSINDDISSIDIOEMP",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "CodigoFuncContr", .Dicionario = "CodigoFuncContr", .Tipo = pl::TnTipoValor::Inteiro},
};

}  // namespace

void CriarMenuAreaTrabalhoDissidio(pl::TnMenu& menu) {
  pl::TnActionList acoes;
  pl::GerarActions(acoes, [](pl::TnAction&) {});
  struct Entrada {
    int ordem;
    std::string caption, classe;
  };
  std::map<std::string, std::vector<Entrada>> grupos;  // ordered by the level's number
  for (const auto& a : acoes.Actions()) {
    if (!pl::SameText(a->ClassAreaTrabalho, kArea)) continue;
    const std::string::size_type barra = a->Category.rfind('\\');
    const std::string grupo = barra == std::string::npos ? a->Category : a->Category.substr(barra + 1);
    grupos[grupo].push_back({a->MenuIndex, a->Caption, a->NomeClasse});
  }
  for (auto& [titulo, entradas] : grupos) {
    std::stable_sort(entradas.begin(), entradas.end(),
                     [](const Entrada& x, const Entrada& y) { return x.ordem < y.ordem; });
    pl::TnMenu::Item& g = menu.Add(titulo);
    for (const Entrada& e : entradas) menu.AddItem(g, e.caption, e.classe);
  }
}

void TnMoxDPAreaTrabalhoDissidio::CriarMenu(pl::TnMenu& menu) {
  pl::TnDMDovodOrozaAreaTrabalho::CriarMenu(menu);
  CriarMenuAreaTrabalhoDissidio(menu);
}

std::span<const pl::ParamItemDef> TnMoxDPWizardDissidioCalculo::FormParams() const { return kFormWizard; }

void TnMoxDPWizardDissidioCalculo::CriarListaDM() {
  pl::TnDMDovodOrozaWizard::CriarListaDM();
  AddDP("TnMoxDPCalculoDissidioParametro", "Parâmetros", true);
  AddDP("TnMoxDPConferenciaCalcDissidio", "Conferência Rascunho", true);
}

PL_REGISTER_CLASS(TnMoxDPAreaTrabalhoDissidio);
PL_REGISTER_CLASS(TnMoxDPWizardDissidioCalculo);

namespace {

struct TnRegistroMenuDissidio {
  TnRegistroMenuDissidio() { pl::RegistrarMenuAreaTrabalho(kArea, CriarMenuAreaTrabalhoDissidio); }
  ~TnRegistroMenuDissidio() { pl::RemoverMenuAreaTrabalho(kArea); }
} registroMenuDissidio;

}  // namespace

}  // namespace staffdesk
