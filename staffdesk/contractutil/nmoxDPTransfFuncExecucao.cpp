// The run of a transfer: the origin contract closed and, when the
// destination is a company of this system, the destination contract created
// with its histories and the month's calculation; one transaction.
#include <cctype>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/ledger/eSocialReplicarTransferencia.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/contractutil/nMoxSQLAfastamentos.h"
#include "staffdesk/contractutil/nmoxDPTransfFunc.h"
#include "staffdesk/contractutil/nmoxDPTransfFuncCopiaCadastro.h"
#include "staffdesk/contractutil/nmoxOTransfFuncCalc.h"
#include "staffdesk/contractutil/nmoxSQLTransfFunc.h"
#include "staffdesk/contractutil/nmoxTransfFuncPeriodoAquis.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

using namespace pl;

namespace staffdesk {

namespace {

// This reason changes the run in three places: a missing health-plan operator raises no question,
// the termination row gets 7 as its last value instead of null, and, unless it is a branch
// transfer, the branch rows come from FuncLocalInsMudancaCPF.
constexpr std::int16_t kMotivoDemMudancaCPF = 9998;

// Blank or non-numeric text becomes 0, never null; where a column has to stay null for a blank
// field, NumOuNulo is used instead.
int Num(std::string_view texto) { return StrToIntDef(Trim(texto), 0); }

// Keeps the digits and drops masks and blanks: "12.3-4" gives "1234", and a mask without digits
// gives "". The cast is needed because isdigit is undefined for negative values, which an accented
// character can have where char is signed.
std::string Digitos(std::string_view texto) {
  std::string r;
  for (char ch : texto)
    if (std::isdigit(static_cast<unsigned char>(ch))) r += ch;
  return r;
}

// A blank text as null, otherwise the number.
Variant NumOuNulo(std::string_view texto) {
  // Just blank text gives null; text that is not a number still gives 0. So "7" gives 7, " " gives
  // null and "x" gives 0.
  const std::string t(Trim(texto));
  return t.empty() ? Variant::Null() : Variant(StrToIntDef(t, 0));
}

// A blank and an unreadable date both give null, so the caller cannot tell them apart.
Variant DataOuNulo(std::string_view texto) {
  const std::string t(Trim(texto));
  if (t.empty()) return Variant::Null();
  // StrToDate raises on text that is not a date. Caught here, it leaves the field null; let
  // through, it would cancel the whole transfer because of one optional date.
  try {
    return Variant::FromDate(StrToDate(t));
  } catch (const std::exception&) {
    return Variant::Null();
  }
}

// Plans of the origin contract at or after the transfer whose operator
// exists with the same kind in the destination company.
constexpr const char* kPlanosTransferiveis =
    "Select FPS.CodigoEmpresa, FPS.CodigoOutEmp, FPS.CodigoFuncContr, FPS.DataInicial, FPS.DataFinal From "
    "FuncPlanoSaude FPS Join OutraEmpEmp OEE on OEE.CodigoEmpresa = FPS.CodigoEmpresa And OEE.CodigoOutEmp = "
    "FPS.CodigoOutEmp And OEE.TipoOutEmp In (7, 9) Where FPS.CodigoEmpresa = :pCodigoEmpresaOrigem And "
    "FPS.CodigoFuncContr = :pCodigoFuncContr And ((FPS.DataFinal >= :pDataTransfDest) or (FPS.DataFinal Is Null)) "
    "And Exists (Select 1 From OutraEmpEmp OEEs Where OEEs.CodigoEmpresa = :pCodigoEmpresaDestino And "
    "OEEs.CodigoOutEmp = FPS.CodigoOutEmp And OEEs.TipoOutEmp = OEE.TipoOutEmp)";

}  // namespace

// Adds a warning to the message tree without stopping the run; the transfer can still be
// committed.
void TnmoxDPTransfFunc::Aviso(std::string_view texto) {
  // 0 means that the parent node does not exist yet. The first warning creates it and the later
  // ones hang under the same node, so a run without warnings shows no empty "Avisos" heading.
  if (FNoAvisos == 0) FNoAvisos = MsgTree(ntMsgErro, "Avisos");
  MsgTree(ntMsgErro, texto, FNoAvisos);
}

// The contract's salary at the date as a monthly amount (hourly × the
// schedule's monthly workload in minutes ÷ 60, daily × 30); 0 without a row.
double TnmoxDPTransfFunc::ValorSalario(int empresa, int contrato, const Variant& data) {
  auto sal = ExecutarSQL("FuncSalario03", VarArrayOf({empresa, contrato, data}));
  if (sal->IsEmpty()) return 0;
  const double valor = sal->FieldByName("VALORSAL")->AsFloat();
  // Types other than 4 and 5 are returned unchanged, as amounts that need no conversion.
  switch (sal->FieldByName("TIPOSALARIO")->AsInteger()) {
    case 5: {
      // The workload is held in minutes: 10.00 an hour with 13200 minutes gives 10.00 × 13200 ÷ 60
      // = 2200.00. Without a schedule at the date the hours are unknown and the result is 0, even
      // though a salary row exists.
      auto esc = ExecutarSQL("FuncEscala05", VarArrayOf({empresa, contrato, data}));
      return esc->IsEmpty() ? 0 : valor * esc->FieldByName("CARGAHORMENSAL")->AsFloat() / 60;
    }
    case 4:
      // A daily 100.00 gives 3000.00, whatever the length of the month.
      return valor * 30;
    default:
      return valor;
  }
}

// Whatever can still be refused by the user is settled before the transaction opens; after that,
// the steps either all commit or are all undone. The order matters: GravarDestino creates the
// destination contract that the calculation of step 14 and the eSocial copy of step 15 work on.
// Without a destination in this system those parts are skipped and the origin contract is just
// closed.
void TnmoxDPTransfFunc::ExecutarTransferencia() {
  // Forgets the node of an earlier run, so that Aviso starts a new "Avisos" heading for this one.
  FNoAvisos = 0;
  const bool mudancaCPF = FCodigoMotivoDem == kMotivoDemMudancaCPF;
  const int empOrig = Num(FCodigoEmpresaOrig), contrOrig = Num(FCodigoFuncContrOrig);
  const int empDest = Num(FCodigoEmpresaDest), contrDest = Num(FCodigoFuncContrDest);
  const Variant data = Variant::FromDate(DateOf(FDataTransfDest));
  const std::string tipo = Trim(Param("pTransferencia"));
  // Both can be false; then the list of missing periods and the eSocial copy are skipped.
  const bool empresa = tipo == "1", filial = tipo == "2";
  // Not under a running calculation of either company, nor one under it;
  // the transfer's own recalculation of the origin goes on under it.
  TnMarcaCalculoTrabalho marca({empOrig, empDest}, TnTrabalhoMarca::TransferenciaContrato);

  // 1. Health plans, before anything is written.
  if (FTransferenciaPlanoSaude) {
    // The two flags steer CopiarOutrasEmpresas later. Plans asked for and at least one
    // transferable: entities of any kind may be copied. Plans asked for but none transferable: no
    // entity is copied. Plans not asked for: entities are copied except those of type 7.
    FNaoTransferirPlanoSaude = false;
    // The array follows the order in which the placeholders first appear in the query, where the
    // destination company comes last.
    FTransferirOutraEmpEmp =
        !ExecutarSQL(kPlanosTransferiveis, VarArrayOf({empOrig, contrOrig, data, empDest}))->IsEmpty();
    if (!FTransferirOutraEmpEmp) {
      // A CPF change goes on without asking. Otherwise the dialog's result is the index of the
      // button, so 0 is "Sim" and any other answer ends the run.
      if (!mudancaCPF &&
          nMessageDlg("Operadora de Plano de saúde não cadastrada na empresa destino os dados do plano de saúde não "
                      "serão exportados. Deseja continuar?",
                      mtConfirmation, {"Sim", "Não"}) != 0) {
        // "0" tells the screen that nothing was generated. No transaction is open yet, so there is
        // nothing to undo.
        Item("ExecutarGeracao").SetValue("0");
        return;
      }
      // The run goes on without the plans: with the flag cleared, CopiarPlanosSaude returns
      // without copying.
      FTransferenciaPlanoSaude = false;
      Item("ExecutarGeracao").SetValue("1");
    }
  } else {
    FTransferirOutraEmpEmp = true;
    FNaoTransferirPlanoSaude = true;
  }

  // 2.
  ComecarTransacao();
  // From here up to the commit, any exception leads to the rollback below, including those raised
  // inside GravarDestino, the calculation and the eSocial copy.
  try {
    // 3. Start of the count of the next contract.
    std::string inicio = Trim(nVarToStr(nDMSQLDataSet().PegarValorCampo(
        "RESCISAO", "INICIOCONTAGEM",
        "CODIGOEMPRESA = " + ValorParaSQL(empOrig) + " AND CODIGOFUNCCONTR = " + ValorParaSQL(contrOrig))));
    // Used when the origin has no termination row yet or its field is blank.
    if (inicio.empty()) inicio = "2";
    // 4.
    if (EhHttpExe() && (Trim(Param("pTransferenciaEmpresa")) == "1" || Trim(Param("pTransferenciaEmpresa")) == "2"))
      PreencherSucessor();
    // 5-6. The termination row. The origin's salary, read once: nothing the
    // run writes before the CAGED row touches the origin's salary or schedule.
    const double salario = ValorSalario(empOrig, contrOrig, data);
    // Reduced to digits first so that an input mask left unfilled counts as blank; the termination
    // row then gets an empty string rather than formatted punctuation.
    const std::string cpfSubst = Digitos(Param("pCPFSubstituto"));
    ExecutarSQLDireto(
        "RescisaoIns2",
        VarArrayOf({empOrig, contrOrig, Num(FCodigoCausa), static_cast<int>(FCodigoMotivoDem), data,
                    salario, nDMConexao() ? nDMConexao()->CodigoUsuario() : 0,
                    Variant::FromDate(Now()), inicio, Param("pNomeSubstituto"),
                    cpfSubst.empty() ? std::string() : FormatarInscrFederal(0, cpfSubst),
                    DataOuNulo(Param("pDataNascSubstituto")), Param("pRAZAOSOCIALSucessor"), Param("pTpInscSuc"),
                    Param("pCNPJSucessor"), mudancaCPF ? Variant(7) : Variant::Null()}));
    // 7.
    if (FTransferenciaEmpresa) GravarDestino();
    // 8.
    ExecutarSQLDireto("FuncContratoUpd1", VarArrayOf({data, 2, empOrig, contrOrig}));
    // 9. The closing leave, up to the end of the transfer month.
    ExecutarSQLDireto(TnMoxSQLAfastamentos::SQLGetAfastamentoIns(),
                      VarArrayOf({empOrig, contrOrig, data, 10, Variant::Null(), Variant::Null(), FCodigoSit,
                                  Variant::Null(), Variant::FromDate(DateOf(EndOfTheMonth(FDataTransfDest))),
                                  Variant::Null(), Variant::Null(), "0", 0, "0", "0", "0", "", 1, 0, "1", 99, 0}));
    // 10. The month's CAGED remuneration, once.
    const Variant compet = Variant::FromDate(StartOfTheMonth(FDataTransfDest));
    // A row that already exists for the contract and month is kept unchanged; a second one is not
    // added. For a transfer on 15/03/2024 the month is looked up as 01/03/2024.
    if (!ExecutarSQL("SELECT 1 FROM CAGEDREMUN WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPET = :D",
                     VarArrayOf({empOrig, contrOrig, compet}))
             ->IsEmpty()) {
    } else {
      // Uses the salary read before the termination row was written, so both rows carry the same
      // amount.
      ExecutarSQLDireto("CagedRemunIns",
                        VarArrayOf({empOrig, contrOrig, compet, salario}));
    }
    // 11.
    if (FTransferenciaEmpresa && !ExecutarSQL("CfgEmpresaMox03", VarArrayOf({empOrig, empDest}))->IsEmpty())
      Aviso("Tabelas salariais inconsistentes, verifique os históricos salariais gerados");
    // 12.
    TnMoxTransfFuncPeriodoAquis periodos;
    // The object takes its input from these three fields, so they have to be filled before
    // Executar. It works on the origin contract and therefore runs even when the destination is
    // not a company of this system.
    periodos.CodigoEmpresa = empOrig;
    periodos.CodigoFuncContr = contrOrig;
    periodos.DataTransf = DateOf(FDataTransfDest);
    periodos.Executar();
    // 13. The origin's periods the destination lacks.
    if (FTransferenciaEmpresa && empresa) {
      // Purely informative: missing periods are listed for the user and do not stop the transfer
      // or get created here.
      auto per = ExecutarSQL("PeriodoCalculo11", VarArrayOf({empOrig, empDest}));
      if (!per->IsEmpty()) {
        // The heading is created just when there is something to list, and its number ties each
        // line below to it.
        const TnNoMsg no = MsgTree(ntMsgInformacao, "Período(s) de cálculo não encontrado(s) na empresa destino");
        // Period 12 of type 3 for March 2024 reads "Período: 0012, Tipo: 003, Competência:
        // 03/2024".
        for (per->First(); !per->Eof(); per->Next())
          MsgTree(ntMsgInformacao,
                  "Período: " + nFormatStr("0000", per->FieldByName("CODIGOPERCALCULO")->AsInteger()) +
                      ", Tipo: " + nFormatStr("000", per->FieldByName("CODIGOTIPOCALC")->AsInteger()) +
                      ", Competência: " + FormatDateTime("mm/yyyy", per->FieldByName("COMPET")->AsDateTime()),
                  no);
      }
    }
    // 14. The month's calculation, unless the transfer opens the month.
    if (FTransferenciaEmpresa && DayOf(FDataTransfDest) != 1) {
      // The calculation object is obtained through GetInstance and has to be given back with
      // ReleaseInstance on both ways out, after success and after an exception.
      TnmoxOTransfFuncCalc* calc = TnmoxOTransfFuncCalcInstancia::GetInstance();
      try {
        // The codes are handed over as the text held by the panel, not as the numbers parsed
        // above; the dates are the transfer date without time and the destination's payment date.
        calc->CodigoEmpresaOrig = FCodigoEmpresaOrig;
        calc->CodigoFuncContrOrig = FCodigoFuncContrOrig;
        calc->CodigoEmpresaDest = FCodigoEmpresaDest;
        calc->CodigoFuncContrDest = FCodigoFuncContrDest;
        calc->DataTransf = DateOf(FDataTransfDest);
        calc->DataPgto = FDataPgtoDest;
        // Runs inside the open transaction, so it can work with the contract that GravarDestino
        // has just written, and its results are undone with the rest if a later step fails.
        calc->Executar();
      } catch (...) {
        // Releases the object and passes the exception on, so that the outer handler still rolls
        // back.
        TnmoxOTransfFuncCalcInstancia::ReleaseInstance();
        throw;
      }
      TnmoxOTransfFuncCalcInstancia::ReleaseInstance();
    }
    // 15.
    if (filial) {
      // The result is the number of transactions copied. Zero produces a warning and the transfer
      // still goes on to commit; an exception cancels it.
      const int n = TnMoxeSocialGravarEventosGeral::ReplicarTransacaoContratoTransferenciaFilial(empOrig, contrOrig, contrDest);
      if (n > 0)
        MsgTree(ntMsgInformacao, "eSocial: " + std::to_string(n) + " transação(ões) do contrato " +
                                     std::to_string(contrOrig) + " copiada(s) para o contrato " +
                                     std::to_string(contrDest) + ".");
      else
        MsgTree(ntMsgAviso, "eSocial: o contrato " + std::to_string(contrOrig) +
                                      " não tem transação de admissão (S-2200/S-2300) a copiar para o contrato " +
                                      std::to_string(contrDest) + "; a remuneração do novo contrato exige a admissão.");
    }
    // 16-19.
    GravarTabelaTransfFuncSaida();
    // Puts the date used by the run back into the screen's field, in day/month/year form.
    Item("DataTransfDest").SetValue(FormatDateTime("dd/mm/yyyy", FDataTransfDest));
    // A finished transfer reads 1 here, whichever way the health-plan step went
    // (the CPF change counts its contracts by it).
    Item("ExecutarGeracao").SetValue("1");
    MsgTree(ntMsgConfirmacao, "Transferência efetuada com sucesso");
    ComitarTransacao();
  } catch (...) {
    // The exception is rethrown after the rollback, so the caller learns of the failure as well as
    // the user.
    MsgTree(ntMsgErro, "Transferência cancelada");
    DesfazerTransacao();
    throw;
  }
}

// Runs inside the transaction of ExecutarTransferencia and relies on the health-plan flags set
// there. The contract comes first because the other rows carry its code. Histories are copied
// before the rows chosen on the panel, since those are built from the latest copied row.
void TnmoxDPTransfFunc::GravarDestino() {
  const int empOrig = Num(FCodigoEmpresaOrig), contrOrig = Num(FCodigoFuncContrOrig);
  const int empDest = Num(FCodigoEmpresaDest), contrDest = Num(FCodigoFuncContrDest);
  const Variant data = Variant::FromDate(DateOf(FDataTransfDest));
  const std::string tipo = Trim(Param("pTransferencia"));
  const bool filial = tipo == "2";
  // Destination first, then origin. Statements take the values by position, so this array suits
  // just those that expect this order; the union insert, for one, wants the origin contract before
  // the origin company and has its own array.
  const Variant quatro = VarArrayOf({empDest, contrDest, empOrig, contrOrig});
  auto copia = [&](std::string_view nome) { ExecutarSQLDireto(nome, quatro); };

  // 1-2. The contract.
  if (filial) FCodigoMatriculaDest = FCodigoFuncContrOrig;
  // The company and contract of the origin come last here, after the transfer date and the
  // registration number.
  ExecutarSQLDireto("FuncContratoIns", VarArrayOf({empDest, contrDest, data, FCodigoMatriculaDest, empOrig, contrOrig}));
  // 3. The first branch rows.
  const Variant cadastro = Variant::FromDate(FDataHoraCadastDest);
  // Writes the branch row that starts at the transfer date from the panel's values. Book, sheet
  // and record numbers pass through Num, so "007" is stored as "7" and a blank as "0", while a
  // blank reason or admission field is stored as null.
  auto funcLocalIns = [&] {
    ExecutarSQLDireto("FuncLocalIns",
                      VarArrayOf({empDest, contrDest, cadastro, data, Num(FCodigoEstabDest), FClassifOrganDest, 4, 70,
                                  std::to_string(Num(FLivroRegDest)), std::to_string(Num(FFolhaLivroRegDest)),
                                  std::to_string(Num(FFichaRegDest)), NumOuNulo(FCodigoMotivoDest), 1, "N3", Variant::Null(), Variant::Null(),
                                  NumOuNulo(FIndicatAdm), NumOuNulo(FTipoAdm)}));
  };
  // A branch transfer runs FuncLocalInsEstab with the origin's codes and then adds the panel's
  // row. A CPF change runs its own statement alone, so the panel's establishment, book and sheet
  // are not written. Any other transfer gets just the panel's row. The branch test comes first and
  // wins over the CPF reason.
  if (filial) {
    ExecutarSQLDireto("FuncLocalInsEstab", VarArrayOf({empDest, contrDest, cadastro, empOrig, contrOrig}));
    funcLocalIns();
  } else if (FCodigoMotivoDem == kMotivoDemMudancaCPF) {
    // Here the transfer date precedes the registration time, the reverse of FuncLocalIns.
    ExecutarSQLDireto("FuncLocalInsMudancaCPF", VarArrayOf({empDest, contrDest, data, cadastro, empOrig, contrOrig}));
  } else {
    funcLocalIns();
  }
  // 4. Teacher rows.
  copiacadastro::CopiarProfessor(*this);
  // 5. The union history, and the chosen union from the transfer date.
  ExecutarSQLDireto(
      "Insert into FuncSindicato (CodigoEmpresa, CodigoFunCcontr, DataInicial, Sindicalizado, CodigoSind, "
      "DescMensSind, DescContribSind, DescTaxaAssist, DescCustConfed, DescontaRevSal, DescAnoAdmissao, "
      "MesContribSind) Select cast(:E as integer), cast(:C as integer), FS.DataInicial, FS.Sindicalizado, "
      "FS.CodigoSind, FS.DescMensSind, FS.DescContribSind, FS.DescTaxaAssist, FS.DescCustConfed, FS.DescontaRevSal, FS.DescAnoAdmissao, FS.MesContribSind from "
      "FuncSindicato FS where FS.CodigoFuncContr = :CO and FS.CodigoEmpresa = :EO",
      VarArrayOf({empDest, contrDest, contrOrig, empOrig}));
  // Works on the destination rows copied just above: the one with the latest start is repeated
  // with the transfer date and the chosen union, keeping its discount settings. With rows from
  // 2019 and 2022, the 2022 settings are taken. If the origin had no union history, there is no
  // row to repeat and nothing is inserted.
  if (!Trim(FCodigoSindicato).empty())
    ExecutarSQLDireto(
        "Insert into FuncSindicato (CodigoEmpresa, CodigoFunCcontr, DataInicial, Sindicalizado, CodigoSind, "
        "DescMensSind, DescContribSind, DescTaxaAssist, DescCustConfed, DescontaRevSal, DescAnoAdmissao, "
        "MesContribSind) Select FS.CodigoEmpresa, FS.CodigoFunCcontr, cast(:DataInicial as date), FS.Sindicalizado, "
        "cast(:CodigoSind as integer), "
        "FS.DescMensSind, FS.DescContribSind, FS.DescTaxaAssist, FS.DescCustConfed, FS.DescontaRevSal, "
        "FS.DescAnoAdmissao, FS.MesContribSind from FuncSindicato FS where FS.CodigoFuncContr = :CodigoFuncContr and "
        "FS.CodigoEmpresa = :CodigoEmpresa and Fs.datainicial = (select max(FSS.datainicial) from FuncSindicato FSS "
        "where FSS.CodigoEmpresa = FS.CodigoEmpresa and FSS.CodigoFuncContr = Fs.CodigoFuncContr)",
        VarArrayOf({data, Num(FCodigoSindicato), contrDest, empDest}));
  // 6. The company's other entities.
  copiacadastro::CopiarOutrasEmpresas(*this);
  // 7. Leaves.
  ExecutarSQLDireto(TnMoxSQLAfastamentos::SQLGetAfastamentoIns1(), quatro);
  // 8.
  copiacadastro::ExcluirOrdemHistoricoAfastamentos(*this);
  // 9.
  copiacadastro::CopiarSefipOutrosContratos(*this);
  // 10. Dependants.
  copia("DependenteIns");
  // 11.
  copiacadastro::CopiarDependentesEducacaoIR(*this);
  // 12.
  copiacadastro::TransferirSaldoFGTS(*this);
  // 13. Position and schedule histories, previous employments.
  copiacadastro::CopiarAdicionaisAnotacoesAnuidades(*this);
  // Has to stay between the two calls around it: the additionals go before the position history,
  // and the positions and functions are completed after it.
  copia("FuncCargoIns1");
  copiacadastro::CopiarCargosFuncoesEmpresa(*this);
  // Copies the previous employments the origin already had. The origin contract itself is added as
  // one later, by CopiarGuiasContratoAnterior, and just for a transfer to another company.
  copia("FuncContrAntIns");
  // Step 15 repeats the latest schedule row of the destination contract, so these rows have to
  // exist by then; otherwise the chosen schedule would not be inserted.
  copia("FuncEscalaIns1");
  // 14.
  copiacadastro::CopiarEscalaProfessor(*this);
  // 15. The chosen schedule from the transfer date.
  if (!Trim(FCodigoEscala).empty())
    ExecutarSQLDireto(
        "Insert Into FuncEscala (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoEscala, CodigoMotivo, REGIMEJOR, "
        "TipoJornada, DescrTipoJornada, Observacao, TempoParcial) Select FE.CodigoEmpresa, FE.CodigoFuncContr, "
        "cast(:DataInicial as Date) DataInicial, cast(:CodigoEscala as Integer) CodigoEscala, FE.CodigoMotivo, "
        "FE.REGIMEJOR, FE.TipoJornada, FE.DescrTipoJornada, FE.Observacao, FE.TempoParcial From FuncEscala FE Where "
        "FE.CodigoEmpresa = :CodigoEmpresa And FE.CodigoFuncContr = :CodigoFuncContr And FE.DataInicial = "
        "(Select max(FEE.DataInicial) From FuncEscala FEE where FEE.CodigoEmpresa = FE.CodigoEmpresa And "
        "FEE.CodigoFuncContr = FE.CodigoFuncContr)",
        VarArrayOf({data, Num(FCodigoEscala), empDest, contrDest}));
  // 16.
  copiacadastro::CopiarHorariosEstabilidadesExames(*this);
  // 17. Accounting location.
  CopiarLocalContabil();
  // 18. Labour allocations, and the origin's last one cut at the day before.
  auto cfg = ExecutarSQL("CfgEmpresaMox01", Variant(empDest));
  // Copied just when the destination apportions. This comes before the origin's last allocation is
  // shortened below, so the copy reads the original end date.
  if (!cfg->IsEmpty() && Trim(cfg->FieldByName("UTILRATEIO")->AsString()) == "1") copia("FuncOutraEmpIns");
  // An aggregate without grouping returns one row even when the contract has no allocations; the
  // value is then null, which is why the test below looks at the field and not at an empty result.
  auto fim = ExecutarSQL(
      "Select max(DataFinal) from FuncOutraEmp where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = "
      ":pCodigoFuncContr",
      VarArrayOf({empOrig, contrOrig}));
  // For a transfer on 10/03/2024, an allocation ending on 31/12/2024 is cut to 09/03/2024, and one
  // that ended on 05/03/2024 is left alone. If several rows share that last end date, all of them
  // are cut. This happens whether or not the destination apportions.
  if (!fim->Fields(0)->IsNull() && DateOf(fim->Fields(0)->AsDateTime()) >= DateOf(FDataTransfDest))
    ExecutarSQLDireto(
        "UPDATE FUNCOUTRAEMP SET DATAFINAL = :NOVA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
        "DATAFINAL = :FIM",
        VarArrayOf({Variant::FromDate(IncDay(DateOf(FDataTransfDest), -1)), empOrig, contrOrig,
                    Variant::FromDate(DateOf(fim->Fields(0)->AsDateTime()))}));
  // 19.
  CopiarHistoricosContrato();
  // 20. Work card.
  ExecutarSQLDireto(
      "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, UTILIZACARTEIRADIGITAL, NUMEROCTPS, "
      "SERIECTPS, SIGLAESTADOCTPS, EXPEDCTPS) SELECT CAST(:E AS INTEGER), CAST(:C AS INTEGER), DATAINICIAL, "
      "UTILIZACARTEIRADIGITAL, NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS, EXPEDCTPS FROM FUNCCTPS WHERE CODIGOEMPRESA = "
      ":CODIGOEMPRESAORIG AND CODIGOFUNCCONTR = :CODIGOFUNCCONTRORIG",
      quatro);
  // 21. Calculation data per period.
  CopiarCalculosPeriodo();
  // 22. Fixed and variable events by the panel's choice.
  const std::string ev = Trim(Param("pTransfEvFixVar"));
  // "0" copies both kinds, "1" just the fixed events and "2" just the variable ones; any other
  // value, blank included, copies neither.
  if (ev == "0" || ev == "1") copia("EventoFixoIns1");
  if (ev == "0" || ev == "2") copia("EventoVariavelIns1");
  // 23.
  CopiarPensaoFeriasCalculadas();
  // 24. The calculation history.
  ExecutarSQLDireto(TnSQLTransfFunc::BuscarSQLInsertHistCalculoMensal(),
                    VarArrayOf({empDest, contrDest, data, empOrig, contrOrig}));
  // Unlike the calculation history above, these two take no transfer date, just the four codes.
  ExecutarSQLDireto(TnSQLTransfFunc::BuscarSQLInsertHistEventoFixo(), quatro);
  ExecutarSQLDireto(TnSQLTransfFunc::BuscarSQLInsertMemoriaCalculo(), quatro);
  // 25-27.
  CopiarDocumentosAnuidades();
  // The selection requires the operator to exist in the destination. CopiarOutrasEmpresas may have
  // added operators in step 6, so more plans can qualify here than in the check made before the
  // run.
  CopiarPlanosSaude();
  CopiarGuiasContratoAnterior();
}

}  // namespace staffdesk
