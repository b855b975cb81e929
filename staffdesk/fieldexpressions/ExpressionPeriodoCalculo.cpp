/*
 * Decides whether one field of a calculation period may be edited. The constructor turns the field
 * name into a TnCampos value, which fixes the argument positions to read and whether the rule
 * needs the shared registration module. HabilitaCampo then applies that field's rule to the stored
 * arguments, the module's flags and, for some fields, a database or eSocial lookup. In the cloud
 * edition no module is created, so its flags read false and the remaining conditions decide.
 */
#include "staffdesk/fieldexpressions/ExpressionPeriodoCalculo.h"

#include <initializer_list>
#include <utility>

#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PropriedadesPublicadas.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/fieldexpressions/Argumentos.h"

namespace staffdesk {

using namespace fe;

namespace {

constexpr const char* kFuncao = "CONTROLARENABLEDPERIODOCALCULO";

bool Em(int valor, std::initializer_list<int> conjunto) {
  for (int v : conjunto)
    if (v == valor) return true;
  return false;
}

const std::initializer_list<int> kA = {5, 7};
const std::initializer_list<int> kS = {5, 7, 9, 15, 20, 21, 23};
const std::initializer_list<int> kB = {5, 7, 20, 21, 23};
const std::initializer_list<int> kX = {1, 8, 9, 10, 12, 15, 20, 21};

// A missing argument arrives as empty text, matches no entry and raises like an unknown name.
// DataPgto and DataPgtoDiret lead to the same field, so they share argument layout and rule.
TnCampos CampoDoNome(const std::string& texto) {
  const std::string nome = SemAspas(texto);
  const std::pair<const char*, TnCampos> nomes[] = {
      {"Compet", TnCampos::tcCompet},
      {"TipoDctoCompl", TnCampos::tcTipoDctoCompl},
      {"DataFinalFolha", TnCampos::tcDataFinalFolha},
      {"DataInicialFolha", TnCampos::tcDataInicialFolha},
      {"CodigoPerCalcCompl", TnCampos::tcCodigoPerCalcCompl},
      {"DataPgto", TnCampos::tcDataPgto},
      {"DataPgtoDiret", TnCampos::tcDataPgto},
  };
  for (const auto& [n, c] : nomes)
    if (pl::SameText(nome, n)) return c;
  ParametroInvalido(kFuncao);
}

}  // namespace

// FParams has to stay declared before FCampo: members are initialised in declaration order, and
// params is already moved from when the field name is read.
TnPropriedadePeriodoCalculo::TnPropriedadePeriodoCalculo(std::vector<std::string> params)
    : FParams(std::move(params)), FCampo(CampoDoNome(Arg(FParams, 1))), FCriaDm(!pl::EhCloud()) {
  const auto& p = FParams;
  auto status = [&] { FDsStatus = SemAspas(Arg(p, 2)); };
  // Narrowed to eight bits: -1 is stored as 255, which belongs to none of the type sets.
  auto tipo = [&](std::size_t n) { FTipoCalculoFolha = static_cast<std::uint8_t>(ArgInt(p, n)); };
  switch (FCampo) {
    case TnCampos::tcCompet:
    case TnCampos::tcDataInicialFolha:
      status();
      tipo(3);
      FCompet = ArgData(p, 4);
      FCodigoPerCalculo = ArgInt(p, 5);
      break;
    case TnCampos::tcTipoDctoCompl:
      status();
      tipo(3);
      FCodigoCalculoAgrupador = ArgInt(p, 4);
      FCriaDm = false;
      break;
    case TnCampos::tcDataFinalFolha:
      status();
      tipo(3);
      FCompet = ArgData(p, 4);
      FCodigoEmpresa = ArgInt(p, 5);
      break;
    case TnCampos::tcCodigoPerCalcCompl:
      status();
      tipo(3);
      FCriaDm = false;
      break;
    case TnCampos::tcDataPgto:
      // This layout carries no dataset status, so the type moves up to position 2 and FDsStatus
      // stays empty; the rule for this field does not call Editando.
      tipo(2);
      FCodigoEmpresa = ArgInt(p, 3);
      FCompet = ArgData(p, 4);
      FCodigoCalculoAgrupador = ArgInt(p, 5);
      FCriaDm = false;
      break;
    case TnCampos::tcNenhum:
      break;
  }
}

TnExpressionPeriodoCalculo::TnExpressionPeriodoCalculo(std::vector<std::string> params)
    : FPropriedades(std::make_unique<TnPropriedadePeriodoCalculo>(std::move(params))) {
  if (FPropriedades->FCriaDm) FDmPeriodoCalculo = pl::CriarDMCompartilhado("TnMoxDMPeriodoCalculo");
}

bool TnExpressionPeriodoCalculo::Editando() const {
  return pl::SameText(FPropriedades->FDsStatus, "dsEdit") || pl::SameText(FPropriedades->FDsStatus, "dsInsert");
}

// A flag of the registration module; false without a module (cloud edition).
bool TnExpressionPeriodoCalculo::Flag(const char* nome) const {
  if (!FDmPeriodoCalculo) return false;
  return pl::GetRttiProperty(FDmPeriodoCalculo, nome).AsBoolean();
}

bool TnExpressionPeriodoCalculo::CadastroRetroativo() const {
  return !pl::EhCloud() && Flag("EhCadastroRetroativo");
}

// Substituto: the period cursor and its search by (type, retroactive mark) — a period of the active company
// of that type; the periods here keep no retroactive mark, so it is not compared.
bool TnExpressionPeriodoCalculo::ExistePeriodo(int tipo) const {
  // Values bind in the order :E, :T. The company comes from the external variable, not from
  // FCodigoEmpresa, which only some fields fill.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = :T",
      pl::VarArrayOf({ExternaInt("gCodigoEmpresaAtiva"), tipo}));
  return !ds->IsEmpty();
}

int TnExpressionPeriodoCalculo::TipoExistente() const {
  const int tipo = FPropriedades->FTipoCalculoFolha;
  if (tipo == 1) return ExistePeriodo(1) ? 1 : 0;
  if (tipo == 21) return ExistePeriodo(21) ? 21 : 0;
  return 0;
}

bool TnExpressionPeriodoCalculo::CompetInformada() const {
  return FPropriedades->FTipoCalculoFolha == 1 && FPropriedades->FCompet > 0;
}

bool TnExpressionPeriodoCalculo::HabilitaCampo() const {
  const TnPropriedadePeriodoCalculo& p = *FPropriedades;
  const int tipo = p.FTipoCalculoFolha;
  switch (p.FCampo) {
    case TnCampos::tcCompet:
      return Editando() && !CadastroRetroativo() && !CompetInformada() && !Em(tipo, kA);
    case TnCampos::tcTipoDctoCompl:
      return Editando() && Em(tipo, kA) && p.FCodigoCalculoAgrupador == 0;
    case TnCampos::tcDataFinalFolha:
      return Editando() && !Flag("EhCadastroRetroativo") && !Em(tipo, kS);
    case TnCampos::tcDataInicialFolha: {
      if (!Editando()) return false;
      if (CadastroRetroativo()) return true;
      const bool r = !(CompetInformada() || Em(tipo, kS));
      if (pl::EhCloud() || Flag("Duplicando")) return r;
      if (ExistePeriodo(TipoExistente()) && !Flag("FlagCadastroRetroativo")) return r;
      // kB is kS without 9 and 15, so r is already false for its types and they stay closed. The
      // others open here: type 9, or type 1 with a competence, has r false but still returns true
      // when none of the earlier returns applied.
      return !Em(tipo, kB) || r;
    }
    case TnCampos::tcCodigoPerCalcCompl:
      return Editando() && !Em(tipo, kX);
    case TnCampos::tcDataPgto: {
      // Type 21 is checked against the annual period, the others against the monthly one, where
      // types 5 and 7 pass even if it is closed. A grouping code of 0 enables the field whatever
      // the lookup answers, and the edit status plays no part.
      const bool r = tipo == 21
                         ? pl::PeriodoApuracaoeSocialEstaAberto(p.FCodigoEmpresa, p.FCompet, pl::niaAnual, true)
                         : pl::PeriodoApuracaoeSocialEstaAberto(p.FCodigoEmpresa, p.FCompet, pl::niaMensal, true) ||
                               Em(tipo, kA);
      return r || p.FCodigoCalculoAgrupador == 0;
    }
    case TnCampos::tcNenhum:
      break;
  }
  return false;
}

}  // namespace staffdesk
