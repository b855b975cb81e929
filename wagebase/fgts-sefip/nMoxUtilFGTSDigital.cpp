/*
 * Answers the questions about FGTS Digital from the configuration, the company's records and two
 * fixed dates, and moves the due day of the FGTS taxes. The questions are independent of each
 * other and keep no state. The due-day change is a chain: VerificaDiaVencimento lists the taxes
 * with another day, and for each one AtualizaDiaVencimento updates the day and has
 * RecalcularVencimentos rebuild the due dates in the same transaction.
 */
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"
#include "platform/screens/DM.h"

using namespace pl;

namespace {

TDateTime InicioFGTSDigital() { return EncodeDate(2024, 3, 1); }
TDateTime FimSefipOrgaoPublico() { return EncodeDate(2024, 12, 31); }

// An empty or non-numeric variable gives company 0.
int EmpresaAtiva() { return StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0); }

}  // namespace

std::shared_ptr<iFGTSDigital> TnMoxUtilFGTSDigital::New() { return std::make_shared<TnMoxUtilFGTSDigital>(); }

// The office's setting, when it fixes FGTS Digital, holds in every
// competence, as the calculation and the debits follow it.
bool TnMoxUtilFGTSDigital::EhFGTSDigital(TDateTime data) { return nConfig().GetHabilitaFGTSDigital(data); }

TDateTime TnMoxUtilFGTSDigital::PegarDataInicioFGTSDigital() { return InicioFGTSDigital(); }

bool TnMoxUtilFGTSDigital::EhOrgaoPublicoParaSefip(TDateTime dataCompet, int codigoEmpresa) {
  // DateOf drops the time, so 31/12/2024 at 18:00 still counts and 01/01/2025 does not.
  if (DateOf(dataCompet) > FimSefipOrgaoPublico()) return false;
  const int empresa = codigoEmpresa == 0 ? EmpresaAtiva() : codigoEmpresa;
  const Variant natureza = ExecutarSQLValor(
      "SELECT CODIGONATURJURID FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = 1", Variant(empresa));
  // A missing establishment or a null code becomes empty text and answers false. "1031" answers
  // true, "2062" false.
  const std::string texto = natureza.IsClear() ? std::string() : Trim(VarToStr(natureza));
  return !texto.empty() && texto[0] == '1';
}

int TnMoxUtilFGTSDigital::PegarFormaGeracaoFGTS(int codigoEmpresa) {
  const Variant forma = ExecutarSQLValor("SELECT FORMAGERACAOFGTS FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E",
                                         Variant(codigoEmpresa));
  return VarToIntDef(forma, kFormaGeracaoPadrao);
}

bool TnMoxUtilFGTSDigital::TemDifFormaGeracao(int codigoEmpresa, int formaGeracaoFGTS) {
  return PegarFormaGeracaoFGTS(codigoEmpresa) != formaGeracaoFGTS;
}

bool TnMoxUtilFGTSDigital::EhGrupoProcessamento(const Variant& codGrupoProcessamento) {
  return VarToIntDef(codGrupoProcessamento, 0) > 0;
}

void TnMoxUtilFGTSDigital::VerificaDiaVencimento() {
  auto impostos = ExecutarSQL(
      "SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO FROM IMPOSTO WHERE CODIGOGRUPOIMPOSTO = :G "
      "AND COALESCE(NUMERODIAS, 0) > 0 AND NUMERODIAS <> :D ORDER BY CODIGOIMPOSTO, VARIACAOIMPOSTO",
      VarArrayOf({kGrupoImpostoFGTS, kDiaVencimentoFGTSDigital}));
  // The keys are copied and the query is closed before the first update, since each update changes
  // the NUMERODIAS by which the query selects. Taxes with null or zero days are left alone.
  std::vector<std::pair<int, int>> lista;
  for (impostos->First(); !impostos->Eof(); impostos->Next())
    lista.emplace_back(impostos->Fields(0)->AsInteger(), impostos->Fields(1)->AsInteger());
  DestruirSQL(impostos);
  for (const auto& [codigo, variacao] : lista) AtualizaDiaVencimento(codigo, variacao);
}

void TnMoxUtilFGTSDigital::AtualizaDiaVencimento(int codigoImposto, int variacaoImposto) {
  // One transaction per tax: Commit is reached after the due dates were rebuilt, so a failure
  // there does not commit the new day alone, and taxes finished earlier stay done.
  TTransacao transacao;
  ExecutarSQLDireto("UPDATE IMPOSTO SET NUMERODIAS = :D WHERE CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V",
                    VarArrayOf({kDiaVencimentoFGTSDigital, codigoImposto, variacaoImposto}));
  RecalcularVencimentos(codigoImposto, variacaoImposto);
  transacao.Commit();
}

void TnMoxUtilFGTSDigital::RecalcularVencimentos(int codigoImposto, int variacaoImposto) {
  TnComponent* componente = nullptr;
  try {
    componente = CriarDMNovo("TnKivDPGerarVencImp");
    auto* dm = dynamic_cast<TnDMDovodOroza*>(componente);
    // Thrown inside the try, so this error too destroys the component and reaches the caller with
    // the general message in front.
    if (dm == nullptr) throw Exception("A classe \"TnKivDPGerarVencImp\" não é do tipo esperado.");
    const TDateTime inicio = PegarDataInicioFGTSDigital();
    int ano, mes, dia;
    DecodeDate(inicio, ano, mes, dia);
    dm->Item("pCodigoImposto").SetAsString(std::to_string(codigoImposto));
    dm->Item("pVariacaoImposto").SetAsString(std::to_string(variacaoImposto));
    dm->Item("pDataInicial").SetAsDate(inicio);
    // The range ends with the year of the start date: 01/03/2024 to 31/12/2024.
    dm->Item("pDataFinal").SetAsDate(EncodeDate(ano, 12, 31));
    dm->Item("pCodigoEmpresa").SetAsInteger(EmpresaAtiva());
    dm->Item("pSubstituir").SetAsString("1");
    dm->Executar();
    DestruirDMDefinitivo(componente);
  } catch (const std::exception& e) {
    // The pointer is still null when the creation itself failed.
    if (componente != nullptr) DestruirDMDefinitivo(componente);
    throw Exception(std::string("Ocorreu um erro ao recalcular os vencimentos dos impostos referentes ao FGTS: ") +
                    e.what());
  }
}
