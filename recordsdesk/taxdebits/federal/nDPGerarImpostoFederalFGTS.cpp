// FGTS debits of the companies and of their employees (FGTS Digital), the
// IRRF processes, and the PIS/PASEP on payroll for the fiscal module.
#include <exception>
#include <map>
#include <tuple>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "recordsdesk/taxdebits/federal/EtapaTransacao.h"
#include "recordsdesk/taxdebits/federal/nDPGerarImpostoFederal.h"

#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"
#include "wagebase/shared-rules/VencimentoImposto.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocialDebitos.h"

using namespace pl;
using TSQL = TnMoxSQLCalculoPatronaleSocialDebitos;

namespace {
// Selects the charges to read and also limits the deletions and the count of earlier debits, so a
// run replaces only rows with this tax code.
constexpr int kImpostoFGTS = 1000;
// Employee rows are inserted, numbered and deleted under this same type. If one of the three used
// another value, a second run would no longer remove what the first one wrote.
constexpr int kTipoFGTSDigital = 6;

// The rows of the FGTS charges of the competence (by company, or by company
// and contract).
std::unique_ptr<TnClientDataSet> AbrirFGTS(const std::string& sql, TDateTime compet) {
  // Both FGTS queries expect exactly these two parameters. The callers add the ORDER BY to the
  // text themselves.
  TParams p;
  p.Add("PCOMPET", ftDate).SetAsDateTime(compet);
  p.Add("PCODIGOIMPOSTO", ftInteger).SetAsInteger(kImpostoFGTS);
  return ExecutarSQL(sql, p);
}
}  // namespace

// The SQL fragment depends on the connection type. Both FGTS queries take it as their first
// argument, so company rows and employee rows are built with the same expression.
std::string TnDPGerarImpostoFederal::AgregacaoPeriodosCalculo() const {
  return TSQL::GetSQLAgregadoPeriodos(nDMConexao()->PegarTipoCon());
}

// Works out a candidate date from the last day of the competence and then passes it through a
// second check with the same tax, variation and holiday table. The holiday table is the one of
// establishment 1 of the company.
Variant TnDPGerarImpostoFederal::CalcularVencimentoFGTS(int codigoEmpresa, int codigoImposto,
                                                        int variacaoImposto) {
  const Variant tab = ControleEstab()->Valor(codigoEmpresa, 1, "CODIGOTABFERIADO");
  const int tabFeriado = tab.IsClear() ? 0 : tab.AsInteger();
  // EndOfTheMonth carries the last moment of the day, and DateOf cuts the time off: for March 2024
  // the base is 31/03/2024 at midnight.
  const TDateTime fim = DateOf(EndOfTheMonth(FCompet));
  const TDateTime candidato =
      CalcularDataVencimento(tabFeriado, codigoImposto, variacaoImposto, fim, false, 1);
  const TDateTime venc =
      VerificarVencimentoImposto(candidato, fim, codigoImposto, variacaoImposto, tabFeriado);
  // A date of 0 stands for no due date and becomes NULL, so the debit is not stored with the
  // calendar's zero day.
  return venc == 0 ? Variant::Null() : Variant::FromDate(DateOf(venc));
}

// Uses a block of its own, so commands queued in FBlock are neither run nor lost. The employee
// rows go first because they point to the company debits. It opens no transaction and catches
// nothing: both callers start a TEtapaTransacao beforehand and handle the error.
void TnDPGerarImpostoFederal::ExcluirDebitosFGTS() {
  TBlockCommand b(nDMConexao(), nDMConexao()->PegarTipoCon());
  b.AddCommand(Format(
      TSQL::GetSQLDeleteDebitoFGTSFunc(),
      {FiltroEmpresas("CODIGOEMPRESA"), FiltroEmpresas("D.CODIGOEMPRESA"), InteiroParaSQL(kImpostoFGTS),
       DataParaSQL(StartOfTheMonth(FCompet)), InteiroParaSQL(kTipoFGTSDigital)}));
  b.AddCommand(Format(TSQL::GetSQLDeleteDebitoFGTS(),
                      {FiltroEmpresas("CODIGOEMPRESA"), InteiroParaSQL(kImpostoFGTS), DataParaSQL(FCompet)}));
  b.ExecuteBlock();
}

// Returns an empty text when the company has what it needs. Otherwise the text starts with the
// company number, ready for the words the caller puts in front. The configuration is tested first,
// so a company lacking both is reported for that alone.
std::string TnDPGerarImpostoFederal::FaltaCalculoPatronal(int empresa) const {
  // A configuration that starts at any day of the month already counts: one valid from 15/03 is
  // found for March, as the limit is 31/03.
  const std::unique_ptr<TnClientDataSet> q =
      ExecutarSQL("SELECT COUNT(*) FROM ESOCIALCFG C WHERE C.CODIGOEMPRESA = :E AND C.DATAINICIAL <= :FIM",
                  VarArrayOf({empresa, Variant::FromDate(DateOf(EndOfTheMonth(FCompet)))}));
  if (q->Fields(0)->AsInteger() == 0)
    return std::to_string(empresa) +
           " não tem a configuração do eSocial (ESOCIALCFG) em vigor na competência";
  if (!TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa, DateOf(FCompet)))
    return std::to_string(empresa) +
           " não usa o cálculo patronal eSocial na competência "
           "(CFGEMPRESAMOX.COMPETOPCAOCALCPATRONAL vazia ou posterior)";
  return "";
}

// An empty result has two meanings: every company with periods is configured, or no company has a
// period in the month. GerarDebitosFGTS therefore still asks TemPeriodoCalculado afterwards.
std::string TnDPGerarImpostoFederal::EmpresasSemCalculoPatronal() const {
  // The companies of the run with calculation periods in the competence.
  std::unique_ptr<TnClientDataSet> q =
      ExecutarSQL("SELECT DISTINCT P.CODIGOEMPRESA FROM PERIODOCALCULO P WHERE P.COMPET = :COMPET AND " +
                      FiltroEmpresas("P.CODIGOEMPRESA") + " ORDER BY P.CODIGOEMPRESA",
                  Variant::FromDate(StartOfTheMonth(FCompet)));
  std::string texto;
  for (q->First(); !q->Eof(); q->Next()) {
    const std::string falta = FaltaCalculoPatronal(q->FieldByName("CODIGOEMPRESA")->AsInteger());
    // The separator goes in front of every entry but the first, giving "a empresa 3 ...; a empresa
    // 7 ...".
    if (!falta.empty()) texto += (texto.empty() ? "" : "; ") + std::string("a empresa ") + falta;
  }
  return texto;
}

// Reads the charges before touching anything. With no charges it ends in one of three notices, and
// only the case of no calculated period deletes earlier debits. With charges it deletes the old
// debits, inserts the company rows, then the employee rows that carry their keys, and commits
// once.
void TnDPGerarImpostoFederal::GerarDebitosFGTS() {
  std::unique_ptr<TnClientDataSet> cur = AbrirFGTS(
      Format(TSQL::GetSQLDebitoFGTS(), {AgregacaoPeriodosCalculo(), FiltroEmpresas("CODIGOEMPRESA")}) +
          "\n ORDER BY CODIGOEMPRESA, VARIACAOIMPOSTO",
      FCompet);
  if (cur->IsEmpty()) {
    // Why: the charges are recorded by the employer calculation, and only
    // with FGTS Digital on when the month was calculated; earlier debits stay.
    // A company without that calculation's configuration is named first:
    // calculating the month again would change nothing for it.
    const std::string sem = EmpresasSemCalculoPatronal();
    if (!sem.empty()) {
      FAvisos->AddAviso("Nenhum débito de FGTS gerado para " + FormatDateTime("mm/yyyy", FCompet) + ": " + sem +
                        ", e o FGTS de cada trabalhador (código 1000) é gravado pelo cálculo patronal eSocial: "
                        "configure-o e rode o cálculo patronal do mês. Os débitos de FGTS gravados antes para a "
                        "competência foram mantidos.");
      return;
    }
    if (!TemPeriodoCalculado()) {
      // Nothing calculated is nothing to charge: the debits of a payroll
      // that no longer exists (a period deleted, its events excluded) go,
      // as a copy that never calculated the month has none.
      TParams p;
      p.Add("C", ftDate).SetAsDateTime(StartOfTheMonth(FCompet));
      // The count decides two things: whether a transaction is opened at all, and whether the
      // notice below says that earlier debits were removed.
      const int anteriores =
          ExecutarSQL("SELECT COUNT(*) FROM DEBITOFGTS WHERE " + FiltroEmpresas("CODIGOEMPRESA") +
                          " AND CODIGOIMPOSTO = " + InteiroParaSQL(kImpostoFGTS) + " AND DATALCTOCTR = :C",
                      p)
              ->Fields(0)
              ->AsInteger();
      if (anteriores > 0) {
        TEtapaTransacao trans;
        try {
          ExcluirDebitosFGTS();
          trans.Confirmar();
        } catch (const EAbort&) {
          throw;
        } catch (const std::exception& e) {
          // After a failed deletion the method returns here, so the notice claiming that the
          // debits were excluded is not given.
          trans.Desfazer();
          FAvisos->AddErro(std::string("Ocorreu um erro ao excluir os Débitos de FGTS: ") + e.what());
          return;
        }
      }
      FAvisos->AddAviso(
          "Nenhum débito de FGTS gerado para " + FormatDateTime("mm/yyyy", FCompet) +
          ": nenhum período da competência das empresas da apuração tem resultados calculados, e "
          "não há FGTS a cobrar." +
          (anteriores > 0 ? " Os débitos de FGTS gravados antes para a competência, de resultados "
                            "que não existem mais, foram excluídos."
                          : ""));
      return;
    }
    // Reached when periods are calculated and no company lacks the configuration, yet no charge
    // rows exist. Nothing is deleted in this case.
    FAvisos->AddAviso("Nenhum débito de FGTS gerado para " + FormatDateTime("mm/yyyy", FCompet) +
                      ": a competência não tem o FGTS de cada trabalhador (código 1000) que o cálculo patronal "
                      "eSocial grava quando o FGTS Digital está ligado no cálculo do mês (pela data da lei a partir de 03/2024, "
                      "ou HabilitaFGTSDigital=1 na seção [Configuracao] do folha.ini ao lado do programa, ou do "
                      "arquivo em FOLHA_INI); calcule o mês de novo. Os débitos de FGTS "
                      "gravados antes para a competência foram mantidos.");
    return;
  }
  TnDMConexao& con = *nDMConexao();
  FBlock->LimparCommands();
  // The deletion of the earlier debits, the company debits and the employee
  // rows that point to them are one transaction.
  TEtapaTransacao trans;
  try {
    // Must run before new keys are taken from DEBITOFGTS and before the inserts, or the competence
    // would hold old and new debits side by side.
    ExcluirDebitosFGTS();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    trans.Desfazer();
    FAvisos->AddErro(std::string("Ocorreu um erro ao excluir os Débitos de FGTS: ") + e.what());
    return;
  }
  // Holds the opening of the error message for the phase in progress. It is replaced before the
  // employee phase, so the one catch at the end names the part that failed.
  std::string erro = "Ocorreu um erro ao gerar os Débitos de FGTS: ";
  try {
    FProgresso->ConfigurarProgressoParcial(0, "Gerando Débitos de FGTS...");
    FProgresso->IncProgressoParcial(0);
    std::shared_ptr<iFGTSDigital> fgts = TnMoxUtilFGTSDigital::New();
    // Each company's debits from its own next free key.
    std::map<int, int> proximaChave;
    std::map<int, int> formaGeracao;
    // Finds the debit key again for the employee rows. The date is compared as a floating number,
    // which is reliable because both sides pass through DateOf and hold whole days.
    std::map<std::tuple<int, int, double>, int> chaves;
    const std::string usuario = InteiroParaSQL(con.CodigoUsuario());
    const std::string fim = DataParaSQL(DateOf(EndOfTheMonth(FCompet)));
    for (cur->First(); !cur->Eof(); cur->Next()) {
      FProgresso->IncProgressoParcial(0);
      const int empresa = cur->FieldByName("CODIGOEMPRESA")->AsInteger();
      const int imposto = cur->FieldByName("CODIGOIMPOSTO")->AsInteger();
      const int variacao = cur->FieldByName("VARIACAOIMPOSTO")->AsInteger();
      const TDateTime compet = DateOf(cur->FieldByName("COMPETPERAPUR")->AsDateTime());
      // try_emplace reports whether the company is new, so the key and the form of generation are
      // queried only on its first row.
      auto [k, novaEmpresa] = proximaChave.try_emplace(empresa, 0);
      if (novaEmpresa) {
        k->second = nDMSQLDataSet().PegarProximoCodigoInt("DEBITOFGTS", "CHAVEDEBITOFGTS",
                                                          "CODIGOEMPRESA = " + std::to_string(empresa));
        formaGeracao[empresa] = fgts->PegarFormaGeracaoFGTS(empresa);
      }
      // The row takes the current key, and the counter in the map moves on for the company's next
      // row.
      const int chave = k->second++;
      chaves[{empresa, variacao, compet}] = chave;
      FBlock->AddCommand(
          Format(TSQL::GetSQLInsertDebitoFGTS(),
                 {InteiroParaSQL(empresa), InteiroParaSQL(chave), InteiroParaSQL(1), InteiroParaSQL(imposto),
                  InteiroParaSQL(variacao), DataParaSQL(compet), fim,
                  ValorParaSQL(RoundValor(cur->FieldByName("BASECALCULO")->AsFloat(), 2), kTipoCampoReal),
                  ValorParaSQL(RoundValor(cur->FieldByName("VALOR")->AsFloat(), 2), kTipoCampoReal),
                  ValorParaSQL(CalcularVencimentoFGTS(empresa, imposto, variacao), kTipoCampoData),
                  InteiroParaSQL(0), InteiroParaSQL(1), ValorParaSQL(std::string("MOX-FGTS")), usuario,
                  ValorParaSQL(Variant::FromDate(Now()), kTipoCampoDataHora), InteiroParaSQL(1),
                  InteiroParaSQL(formaGeracao[empresa]),
                  ValorParaSQL(cur->FieldByName("PERIODOCALCULO")->AsString(), kTipoCampoTexto)}));
      FProgresso->IncProgressoParcial(0);
    }
    // The company debits have to be in the table before the employee phase, whose rows refer to
    // them and whose fallback lookup reads DEBITOFGTS.
    FBlock->ExecuteBlock();
    DestruirSQL(cur);

    erro = "Ocorreu um erro ao gerar os Débitos de FGTS dos funcionários: ";
    std::unique_ptr<TnClientDataSet> func =
        AbrirFGTS(Format(TSQL::GetSQLDebitoFGTSFuncionario(),
                         {AgregacaoPeriodosCalculo(), FiltroEmpresas("CODIGOEMPRESA")}) +
                      "\n ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, VARIACAOIMPOSTO",
                  FCompet);
    // Kept in a variable because the closing message, after the commit, depends on it. A run
    // without employee rows still commits the company debits.
    const bool temFuncionarios = !func->IsEmpty();
    if (temFuncionarios) {
      FProgresso->ConfigurarProgressoParcial(0, "Gerando Débitos de FGTS dos Funcionários...");
      FProgresso->IncProgressoParcial(0);
      // The starting number below is read with the fields of the first row, so the cursor has to
      // stand there.
      func->First();
      // The starting number is queried once, and seq++ then runs on through all rows without
      // restarting per contract: from a start of 1, three contracts with one row each get 1, 2 and
      // 3.
      int seq = nDMSQLDataSet().PegarProximoCodigoInt(
          "DEBITOFGTSFUNC", "SEQ",
          "CODIGOEMPRESA = " + std::to_string(func->FieldByName("CODIGOEMPRESA")->AsInteger()) +
              " AND CODIGOFUNCCONTR = " + std::to_string(func->FieldByName("CODIGOFUNCCONTR")->AsInteger()) +
              " AND DATALCTOCTR = " + DataParaSQL(DateOf(func->FieldByName("COMPETPERAPUR")->AsDateTime())) +
              " AND TIPOFGTS = " + std::to_string(kTipoFGTSDigital));
      // One text with bound values for every row: prepared once.
      const std::string sql =
          Format(TSQL::GetSQLInsertDebitoFGTSFunc(),
                 {":PCODIGOEMPRESA", ":PCODIGOFUNCCONTR", ":PDATALCTOCTR", ":PTIPOFGTS", ":PSEQ",
                  ":PCODIGOESTAB", ":PMODALIDADEARQUIVO", ":PBASECALCULO", ":PVALORDEVIDO",
                  ":PVALORADICDEVIDO", ":PCHAVEDEBITOFGTS", ":PPERIODOCALCULO"});
      for (; !func->Eof(); func->Next()) {
        const int empresa = func->FieldByName("CODIGOEMPRESA")->AsInteger();
        const int contrato = func->FieldByName("CODIGOFUNCCONTR")->AsInteger();
        const int variacao = func->FieldByName("VARIACAOIMPOSTO")->AsInteger();
        const TDateTime compet = DateOf(func->FieldByName("COMPETPERAPUR")->AsDateTime());
        int chave = 0;
        // Keys created in this run come from memory. The table is asked only when the combination
        // of company, variation and date is not among them.
        if (auto it = chaves.find({empresa, variacao, compet}); it != chaves.end()) {
          chave = it->second;
        } else {
          const Variant v = nDMSQLDataSet().PegarValorCampo(
              "DEBITOFGTS", "CHAVEDEBITOFGTS",
              "CODIGOEMPRESA = " + std::to_string(empresa) + " AND VARIACAOIMPOSTO = " +
                  std::to_string(variacao) + " AND DATALCTOCTR = " + DataParaSQL(compet) +
                  " AND CODIGOIMPOSTO = " + std::to_string(func->FieldByName("CODIGOIMPOSTO")->AsInteger()));
          // An employee row without a company debit would point nowhere. The exception leaves the
          // loop before the commit, so no partial set of rows is confirmed.
          if (v.IsClear())
            throw Exception("Débito de FGTS da empresa " + std::to_string(empresa) +
                            " não encontrado para o contrato " + std::to_string(contrato) + ".");
          chave = v.AsInteger();
        }
        // The values follow the order of the placeholders in sql: the 1 is the establishment,
        // variacao goes to PMODALIDADEARQUIVO and 0.0 to the additional amount. A change to one
        // list needs the same change in the other.
        FBlock->AddCommand(
            sql, VarArrayOf({empresa, contrato, Variant::FromDate(compet), kTipoFGTSDigital, seq++, 1,
                             variacao, RoundValor(func->FieldByName("BASECALCULO")->AsFloat(), 2),
                             RoundValor(func->FieldByName("VALOR")->AsFloat(), 2), 0.0, chave,
                             func->FieldByName("PERIODOCALCULO")->AsString()}));
      }
      FBlock->ExecuteBlock();
    }
    // The success messages come only after the commit, since a failure up to here would make them
    // untrue.
    trans.Confirmar();
    FAvisos->AddConfirmacao("Exclusão dos Débitos de FGTS executado com sucesso!");
    FAvisos->AddConfirmacao("Geração dos Débitos de FGTS gerados com sucesso!");
    FAvisos->AddConfirmacao(
        temFuncionarios ? "Geração dos Débitos de FGTS dos funcionários gerados com sucesso!"
                        : "Nenhum registro encontrado para geração do Débito de FGTS dos funcionários!");
  } catch (const EAbort&) {
    FBlock->LimparCommands();
    throw;
  } catch (const std::exception& e) {
    FBlock->LimparCommands();
    trans.Desfazer();
    FAvisos->AddErro(erro + e.what());
  }
}

// --- IRRF ---------------------------------------------------------------------------------

void TnDPGerarImpostoFederal::ExecutarIRRF(const char* classe, const char* legenda, bool terceiros) {
  // Without an open charges cursor the progress starts with a total of 0.
  FProgresso->ConfigurarProgressoParcial(FCurCalculoEncargo ? FCurCalculoEncargo->RecordCount() : 0, legenda);
  TnComponent* c = CriarDMNovo(classe);
  try {
    // The cast gives null when the class is of another kind. The throw happens inside the try, so
    // the object just created is still destroyed.
    auto* dm = dynamic_cast<TnDMDovodOroza*>(c);
    if (dm == nullptr) throw Exception(std::string("A classe ") + classe + " não é uma tela de parâmetros.");
    dm->CriarForm();
    dm->SetMsgTreeExibir(true);
    dm->SetMsgTreeLista(GetMsgTreeLista());
    // Items are set by alias, and an alias the process lacks is skipped without a message. A
    // misspelled alias would therefore go unnoticed and leave the item as it was.
    auto item = [dm](const char* alias, const std::string& valor) {
      try {
        dm->npqDovodOroza->SetParamControlValues(alias, valor);
      } catch (const EItemNaoEncontrado&) {
        // An item the process does not have.
      }
    };
    // The items take their dates as text in day/month/year: competence 03/2024 gives 01/03/2024
    // and 31/03/2024.
    const std::string ini = FormatDateTime("dd/mm/yyyy", StartOfTheMonth(FCompet));
    const std::string fim = FormatDateTime("dd/mm/yyyy", DateOf(EndOfTheMonth(FCompet)));
    if (!terceiros) {
      item("pDataInicial", ini);
      item("pDataFinal", fim);
      item("pCodigoGrupoProc", FGrupoProcessamento);
      item("pCodigoEmpresa", FCodigoEmpresa);
      item("pImprimirRel", "0");
      item("pFiltroData", "1");
    } else {
      item("pFiltroData", "1");
      item("pDataInicial", ini);
      item("pDataFinal", fim);
      item("pTipo", "1;2");
      item("pImprimirRel", "0");
      item("pFormaGeracaoTerceiro", "1");
      item("pImprimirCompet", "0");
      item("pCodigoGrupoProc", FGrupoProcessamento);
      item("pCodigoEmpresa", FCodigoEmpresa);
    }
    dm->Executar();
  } catch (...) {
    // The screen is released on this path as well, before the same exception continues upwards.
    DestruirDMDefinitivo(c);
    throw;
  }
  DestruirDMDefinitivo(c);
}

void TnDPGerarImpostoFederal::GerarIRRFFolha() {
  ExecutarIRRF("TnMoxDPCalculoIRRF", "Gerando IRRF Folha...", false);
}

// The last argument selects the longer item list, which adds pTipo, pFormaGeracaoTerceiro and
// pImprimirCompet to the items of the payroll run.
void TnDPGerarImpostoFederal::GerarIRRFTerceiroOutraEmpresa() {
  ExecutarIRRF("TnMoxDPCalculoIRRFTercOutEmp", "Gerando IRRF Terceiro/Outra Empresa...", true);
}

// --- PIS/PASEP on payroll ----------------------------------------------------------------

bool TnDPGerarImpostoFederal::EhOptanteEFD(int codigoEmpresa, TDateTime data) {
  // Substituto: the fiscal module's EFD option — read from FISCALOPCAOEFD, the latest option on or before the
  // date.
  auto ds = ExecutarSQL(
      "SELECT OPTANTEEFD FROM FISCALOPCAOEFD WHERE CODIGOEMPRESA = :E AND DATAINICIAL = "
      "(SELECT MAX(O.DATAINICIAL) FROM FISCALOPCAOEFD O WHERE O.CODIGOEMPRESA = :E AND O.DATAINICIAL <= :D)",
      VarArrayOf({codigoEmpresa, Variant::FromDate(DateOf(data))}));
  // A company with no option on or before the date counts as not opting. With options from 01/01
  // and 01/06, a date in March is answered by the January row.
  return !ds->IsEmpty() && Trim(ds->FieldByName("OPTANTEEFD")->AsString()) == "1";
}

// Any day of the month may be passed, as the lookup uses its first day: 15/03/2024 searches for
// the period 01/03/2024.
bool TnDPGerarImpostoFederal::ExisteApuracaoPeriodo(int codigoEmpresa, int a, int b, TDateTime mes) {
  // Substituto: the fiscal module's closed apurações — a row of FISCALAPURACAO (company, the two kinds passed
  // unchanged, month).
  return nDMSQLDataSet().PegarTemRegistro("FISCALAPURACAO", "CODIGOEMPRESA",
                                          "CODIGOEMPRESA = " + std::to_string(codigoEmpresa) +
                                              " AND TIPOAPURACAO = " + std::to_string(a) +
                                              " AND CODIGOOBRIGACAO = " + std::to_string(b) +
                                              " AND PERIODO = " + DataParaSQL(StartOfTheMonth(mes)));
}

namespace {
// Only the table name is filled in by Format. The insert and the update below use the same nine
// parameters, so the caller can bind one set to whichever it picked.
const char* const kSQLInsertPIS =
    "insert into %s ( CODIGOEMPRESA , PERIODO , TOTALFOLHA , EXCLUSAO , BASECALCULO , ALIQUOTA , "
    "VALORPISPASEP , "
    "ORIGEMDADO , CODIGOESTAB ) values ( :pCODIGOEMPRESA , :pPERIODO , :pTOTALFOLHA , :pEXCLUSAO , "
    ":pBASECALCULO , "
    ":pALIQUOTA , :pVALORPISPASEP , :pORIGEMDADO , :pCODIGOESTAB )";
const char* const kSQLUpdatePIS =
    "update %s set  TOTALFOLHA = :pTOTALFOLHA , EXCLUSAO = :pEXCLUSAO , BASECALCULO = :pBASECALCULO , "
    "ALIQUOTA = "
    ":pALIQUOTA , VALORPISPASEP = :pVALORPISPASEP , ORIGEMDADO = :pORIGEMDADO where CODIGOEMPRESA = "
    ":pCodigoEmpresa "
    "and Periodo = :pPeriodo and CODIGOESTAB = :pCodigoEstab";
}  // namespace

// Writes the row on which the caller has positioned totais. No stored row means insert, a stored
// row with ORIGEMDADO 1 means update, and any other stored row stays untouched and yields a
// notice.
void TnDPGerarImpostoFederal::GravarPISFolhaFiscal(TnClientDataSet& totais, TnClientDataSet& bases,
                                                   TDateTime mes, double aliquota) {
  const int empresa = totais.FieldByName("CODIGOEMPRESA")->AsInteger();
  const int estab = totais.FieldByName("CODIGOESTAB")->AsInteger();
  const std::string tabela = "EFDPISPASEPFOLHA";
  const std::string cond = "CODIGOEMPRESA = " + std::to_string(empresa) +
                           " AND CODIGOESTAB = " + std::to_string(estab) +
                           " AND PERIODO = " + DataParaSQL(mes);
  std::string sql;
  if (!nDMSQLDataSet().PegarTemRegistro(tabela, "CODIGOEMPRESA", cond)) {
    sql = Format(kSQLInsertPIS, {tabela});
  } else {
    const Variant origem = nDMSQLDataSet().PegarValorCampo(tabela, "ORIGEMDADO", cond);
    // This method itself writes ORIGEMDADO 1, so the value marks rows it may overwrite. A null or
    // different origin leaves sql empty, which is the signal tested next.
    if (!origem.IsClear() && origem.AsInteger() == 1) sql = Format(kSQLUpdatePIS, {tabela});
  }
  if (sql.empty()) {
    FAvisos->AddAviso(
        "Não foram geradas as informação do PIS/PASEP sobre a Folha de Pagamento para o Fiscal, pois "
        "já existem informações no período " +
            FormatDateTime("mm/yyyy", mes),
        empresa);
    return;
  }
  // An establishment with a payroll total but no PIS base is skipped without a message. On success
  // bases stands on the matching row, which the reads below depend on.
  if (!bases.Locate("CODIGOEMPRESA;CODIGOESTAB", VarArrayOf({empresa, estab}))) return;
  const double total = RoundValor(totais.FieldByName("TOTAL")->AsFloat(), 2);
  const double base = RoundValor(bases.FieldByName("BASEPIS")->AsFloat(), 2);
  TParams p;
  p.Add("pCodigoEmpresa", ftSmallint).SetAsInteger(empresa);
  p.Add("pPeriodo", ftDate).SetAsDateTime(mes);
  p.Add("pTotalFolha", ftFMTBcd).SetAsFloat(total);
  // The exclusion is the part of the payroll outside the base: 10000.00 less 9200.00 gives 800.00.
  // The difference is rounded again because subtracting two floating values can leave a tiny
  // residue.
  p.Add("pExclusao", ftFMTBcd).SetAsFloat(RoundValor(total - base, 2));
  p.Add("pBaseCalculo", ftFMTBcd).SetAsFloat(base);
  p.Add("pAliquota", ftFMTBcd).SetAsFloat(aliquota);
  // The amount is the sum stored by the calculation, not base times rate, so it may differ by
  // cents from that product.
  p.Add("pValorPisPasep", ftFMTBcd).SetAsFloat(RoundValor(bases.FieldByName("VALORPIS")->AsFloat(), 2));
  p.Add("pOrigemDado", ftSmallint).SetAsInteger(1);
  p.Add("pCodigoEstab", ftSmallint).SetAsInteger(estab);
  // The fiscal configuration of the row's own company.
  if (EstabPossuiCfgFiscal(empresa, estab)) {
    ExecutarSQLDireto(sql, p);
    FAvisos->AddConfirmacao(
        "Informações do PIS/PASEP sobre a Folha de Pagamento para o Fiscal foram geradas com Sucesso.",
        empresa);
  } else {
    FAvisos->AddErro(
        "Filial " + std::to_string(estab) +
            " sem a configuração de impostos necessária para o cálculo do PIS. Inclua a configuração "
            "pelo módulo fiscal e refaça a apuração.",
        empresa);
  }
}

// For the month of the competence, reads payroll totals and PIS bases per establishment and passes
// each eligible total to GravarPISFolhaFiscal.
void TnDPGerarImpostoFederal::GerarPISFolhaFiscal() {
  // One transaction: a failure undoes every row of the step and reaches the
  // screen.
  TEtapaTransacao trans;
  try {
    TnFraProgresso progresso;
    progresso.MostrarMultiplo();
    const TDateTime fimMes = DateOf(EndOfTheMonth(FCompet));
    // From FCompet to the end of its own month no full month passes, so 0 + 1 gives one step,
    // equal to the single pass of the loop below.
    progresso.ConfigurarProgressoTotal(MonthsBetween(FCompet, fimMes) + 1,
                                       "Geração do PIS/PASEP para o Fiscal");
    FAvisos->AddTituloMensagem("Geração PIS\\Folha para o Fiscal", ntMsgConfirmacao);
    // Periods of type 7 enter by payment date, types 1, 21 and 23 by competence. The establishment
    // is the one of the latest transfer up to the end of the period: with a transfer on 10/03 and
    // a period ending 31/03, the whole amount goes to the new establishment.
    const std::string sqlTotais =
        "select CE.CODIGOEMPRESA, FL.CODIGOESTAB, sum(CE.VALOREVENTO) TOTAL from CALCULOEVENTO CE join "
        "PERIODOCALCULO "
        "P on CE.CODIGOEMPRESA = P.CODIGOEMPRESA and CE.CODIGOPERCALCULO = P.CODIGOPERCALCULO join FUNCLOCAL "
        "FL on "
        "FL.CODIGOEMPRESA = CE.CODIGOEMPRESA and FL.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR and FL.DATATRANSF = "
        "(select "
        "max(FLS.DATATRANSF) from FUNCLOCAL FLS where FLS.CODIGOEMPRESA = FL.CODIGOEMPRESA and "
        "FLS.CODIGOFUNCCONTR = "
        "FL.CODIGOFUNCCONTR and FLS.DATATRANSF <= P.DATAFINALFOLHA) where ((P.CODIGOTIPOCALC = 7 and "
        "P.DATAPGTO "
        "between :pDataIni and :pDataFim) OR (P.CODIGOTIPOCALC in (1, 21, 23) and P.COMPET between :pDataIni "
        "and "
        ":pDataFim)) and CE.CODIGOEVENTO in (5021, 5022) " +
        FilterInterval("CE.CODIGOEMPRESA", FCodigoEmpresa, tiNumeric, 0, true) +
        " group by CE.CODIGOEMPRESA, FL.CODIGOESTAB order by CE.CODIGOEMPRESA, FL.CODIGOESTAB";
    // Adds the normal and the 13th amounts, and groups by company and establishment as the totals
    // do, so Locate meets at most one row per pair.
    const std::string sqlBases = Format(
        "select I.CODIGOEMPRESA, I.CODIGOESTAB, sum(I.BASEPISNORM + I.BASEPIS13) AS BASEPIS, "
        "sum(I.VALORPISNORM + "
        "I.VALORPIS13) AS VALORPIS from IMPOSTOCALCULO I join PERIODOCALCULO P on I.CODIGOEMPRESA = "
        "P.CODIGOEMPRESA "
        "and I.CODIGOPERCALCULO = P.CODIGOPERCALCULO where P.COMPET = :pCompet and I.ComProcesso = '1' and "
        "(I.BASEPISNORM > 0 or I.BASEPIS13 > 0 or I.VALORPISNORM > 0 or I.VALORPIS13 > 0)  %s group by "
        "I.CODIGOEMPRESA, I.CODIGOESTAB order by I.CODIGOEMPRESA, I.CODIGOESTAB",
        {FilterInterval("I.CODIGOEMPRESA", FCodigoEmpresa, tiNumeric, 0, true)});
    // Starts on day 1 whatever the day of FCompet, since the bases are matched by equality with
    // that date. For March the next value is 01/04, past 31/03, and the loop ends.
    for (TDateTime mes = StartOfTheMonth(FCompet); fimMes >= mes; mes = IncMonth(mes)) {
      std::unique_ptr<TnClientDataSet> totais = ExecutarSQL(
          sqlTotais, VarArrayOf({Variant::FromDate(mes), Variant::FromDate(DateOf(EndOfTheMonth(mes)))}));
      std::unique_ptr<TnClientDataSet> bases = ExecutarSQL(sqlBases, Variant::FromDate(mes));
      progresso.ConfigurarProgressoParcial(totais->RecordCount());
      for (totais->First(); !totais->Eof(); totais->Next()) {
        const int empresa = totais->FieldByName("CODIGOEMPRESA")->AsInteger();
        const Variant perc = nDMSQLDataSet().PegarValorCampo("CFGEMPRESAMOX", "PERCPIS",
                                                             "CODIGOEMPRESA = " + std::to_string(empresa));
        // A company without a rate gets 0 and is skipped by the next test, without a notice.
        const double aliquota = perc.IsClear() ? 0.0 : perc.AsFloat();
        // The rate is tested first, so the EFD option is queried only for companies that have one.
        if (aliquota > 0 && EhOptanteEFD(empresa, mes)) {
          if (ExisteApuracaoPeriodo(empresa, 1, 76, mes))
            FAvisos->AddAviso(
                "Não foram gerados as informação do PIS/PASEP sobre a Folha de Pagamento para o Fiscal, "
                "pois o EFD Contribuições já foi apurado no período " +
                    FormatDateTime("mm/yyyy", mes),
                empresa);
          else
            GravarPISFolhaFiscal(*totais, *bases, mes, aliquota);
        }
        // Counts skipped rows too, because the total was set from all records of totais.
        progresso.IncProgressoParcial(1);
      }
      progresso.IncProgressoTotal(1);
    }
    // Rows refused with a notice do not prevent the commit of the others; only an exception undoes
    // the step.
    trans.Confirmar();
  } catch (...) {
    trans.Desfazer();
    throw;
  }
}
