// The copy of a transferred contract's registration data into the
// destination company: teacher rows, other entities, SEFIP and
// other-employment data, dependants' rows, the FGTS balance, additionals,
// positions and functions, working hours, stabilities and medical exams.
#include "staffdesk/contractutil/nmoxDPTransfFuncCopiaCadastro.h"

#include "platform/brand/SaldoFGTS.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/contractutil/nmoxDPTransfFunc.h"

using namespace pl;

namespace staffdesk::copiacadastro {

namespace {

// Blank or non-numeric text becomes 0 instead of raising: " 12 " gives 12 and "" gives 0, so a
// missing code reaches the statements as 0.
int Num(std::string_view texto) { return StrToIntDef(Trim(texto), 0); }

// The four codes of a copy, by name: each statement takes those it uses.
TParams Codigos(const TnmoxDPTransfFunc& t) {
  // These names must match the placeholders of the statements above and below; a name used twice
  // in one statement, as CODIGOEMPRESADEST is in kOutraEmpEmp, is set once here.
  TParams p;
  p.Add("CODIGOEMPRESADEST", ftInteger).SetValue(Num(t.FCodigoEmpresaDest));
  p.Add("CODIGOFUNCCONTRDEST", ftInteger).SetValue(Num(t.FCodigoFuncContrDest));
  p.Add("CODIGOEMPRESAORIG", ftInteger).SetValue(Num(t.FCodigoEmpresaOrig));
  p.Add("CODIGOFUNCCONTRORIG", ftInteger).SetValue(Num(t.FCodigoFuncContrOrig));
  return p;
}

// Runs the named statements strictly in the order given, all with one set of codes. The first one
// that raises ends the list, so a statement that relies on another's rows has to come after it.
void Copiar(const TnmoxDPTransfFunc& t, std::initializer_list<std::string_view> nomes) {
  const TParams p = Codigos(t);
  for (std::string_view nome : nomes) ExecutarSQLDireto(nome, p);
}

// Every other entity of the origin company whose code the destination
// lacks; the GPS table and the accounting location are the destination's
// own and start empty.
constexpr const char* kOutraEmpEmp =
    "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, DATAINICIAL, TIPOOUTEMP, TIPOOBRA, POSSUIGPS, "
    "CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOTABGPS, CODIGOLOCALCTB, DATAENCERATIV, GPSRECEBIMENTOS, DATAINICIOATIV, "
    "DATAOPCAODESONER) SELECT CAST(:CODIGOEMPRESADEST AS INTEGER) CODIGOEMPRESA, O.CODIGOOUTEMP, O.DATAINICIAL, "
    "O.TIPOOUTEMP, O.TIPOOBRA, O.POSSUIGPS, O.CODIGOIMPOSTO, O.VARIACAOIMPOSTO, CAST(NULL AS INTEGER) CODIGOTABGPS, "
    "CAST(NULL AS INTEGER) CODIGOLOCALCTB, O.DATAENCERATIV, O.GPSRECEBIMENTOS, O.DATAINICIOATIV, O.DATAOPCAODESONER "
    "FROM OUTRAEMPEMP O WHERE O.CODIGOOUTEMP NOT IN (SELECT D.CODIGOOUTEMP FROM OUTRAEMPEMP D WHERE "
    "D.CODIGOEMPRESA = :CODIGOEMPRESADEST) AND O.CODIGOEMPRESA = :CODIGOEMPRESAORIG";

// The history order of the inclusions of the destination contract's leaves.
constexpr const char* kOrdemHistorico =
    "DELETE FROM ORDEMHISTORICO OH WHERE OH.CODIGOEMPRESA = :CODIGOEMPRESADEST AND EXISTS (SELECT AF.SEQHISTORICO "
    "FROM AFASTAMENTOHS AF WHERE AF.CODIGOEMPRESA = :CODIGOEMPRESADEST AND AF.CODIGOFUNCCONTR = :CODIGOFUNCCONTRDEST "
    "AND AF.CODIGOSIT = 2 AND AF.OPERACAO = 1 AND AF.SEQHISTORICO = OH.SEQHISTORICO)";

// The cast brings the amount to two decimals, so a balance of 1234.5678 enters as 1234.57;
// VALORJAM is written as 0.
constexpr const char* kSaldoFGTS =
    "INSERT INTO FGTSFUNCSALDO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATASALDO, VALORFGTS, VALORJAM) VALUES "
    "(CAST(:CODIGOEMPRESADEST AS INTEGER), CAST(:CODIGOFUNCCONTRDEST AS INTEGER), CAST(:DATASALDO AS DATE), "
    "CAST(:VALORFGTS AS NUMERIC(14, 2)), 0)";

// The counterpart of kSaldoFGTS, written to the origin contract. VALOR has no cast, so its
// decimals are left to the column.
constexpr const char* kSaqueFGTS =
    "INSERT INTO FGTSFUNCSAQUE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATASAQUE, VALOR) VALUES (:CODIGOEMPRESAORIG, "
    ":CODIGOFUNCCONTRORIG, :DATASAQUE, :VALOR)";

}  // namespace

// Does nothing for a contract that is not a teacher's.
void CopiarProfessor(TnmoxDPTransfFunc& t) {
  if (t.FFuncEhProfessor) Copiar(t, {"ProfTipoAulaIns1", "FuncContratoProfIns1"});
}

// Depends on FTransferirOutraEmpEmp and FNaoTransferirPlanoSaude, which the health-plan step of
// ExecutarTransferencia settles before any copy starts. A destination without a configuration row
// copies nothing.
void CopiarOutrasEmpresas(TnmoxDPTransfFunc& t) {
  auto cfg = ExecutarSQL("CfgEmpresaMox01", Variant(Num(t.FCodigoEmpresaDest)));
  if (cfg->IsEmpty()) return;
  cfg->First();
  if (Trim(cfg->FieldByName("UTILRATEIO")->AsString()) != "1" || !t.FTransferirOutraEmpEmp) return;
  // Health-plan operators stay behind when their plans are not transferred.
  ExecutarSQLDireto(std::string(kOutraEmpEmp) + (t.FNaoTransferirPlanoSaude ? " AND (O.TIPOOUTEMP <> 7)" : ""),
                    Codigos(t));
}

// Finds its rows through the destination contract's AFASTAMENTOHS, so it has to follow the insert
// of the leaves; before it there would be nothing to match.
void ExcluirOrdemHistoricoAfastamentos(TnmoxDPTransfFunc& t) { ExecutarSQLDireto(kOrdemHistorico, Codigos(t)); }

void CopiarSefipOutrosContratos(TnmoxDPTransfFunc& t) { Copiar(t, {"AlteracaoSefipIns1", "BaseOutroContrIns"}); }

// Called after DependenteIns, so the dependants of the destination contract come before their
// detail rows.
void CopiarDependentesEducacaoIR(TnmoxDPTransfFunc& t) { Copiar(t, {"DependEducIns", "DependPerIRIns"}); }

// One balance, calculated up to the end of the transfer month, is used for both rows. A transfer
// on 15/03 takes the balance up to 31/03, dates the withdrawal 14/03 and the opening balance
// 15/03.
void TransferirSaldoFGTS(TnmoxDPTransfFunc& t) {
  const int empOrig = Num(t.FCodigoEmpresaOrig), contrOrig = Num(t.FCodigoFuncContrOrig);
  auto func = ExecutarSQL(
      "SELECT DATAADM, DATAOPCAOFGTS FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
      VarArrayOf({empOrig, contrOrig}));
  // A contract that is not found passes 0 for both dates rather than reading from an empty result.
  const TDateTime adm = func->IsEmpty() ? 0 : func->FieldByName("DATAADM")->AsDateTime();
  const TDateTime opcao = func->IsEmpty() ? 0 : func->FieldByName("DATAOPCAOFGTS")->AsDateTime();
  // EndOfTheMonth carries the last instant of the day; DateOf leaves just the date.
  const double saldo = RoundValor(
      CalcularSaldoFGTSFunc(empOrig, contrOrig, adm, opcao, DateOf(EndOfTheMonth(t.FDataTransfDest))), 4);
  // One set serves both inserts: DATASALDO and VALORFGTS belong to the destination row, DATASAQUE
  // and VALOR to the origin row.
  TParams p = Codigos(t);
  p.Add("DATASALDO", ftDate).SetValue(Variant::FromDate(DateOf(t.FDataTransfDest)));
  p.Add("VALORFGTS", ftFloat).SetValue(saldo);
  // The day before may fall in the previous month: a transfer on 01/03/2024 gives a withdrawal on
  // 29/02/2024.
  p.Add("DATASAQUE", ftDate).SetValue(Variant::FromDate(IncDay(DateOf(t.FDataTransfDest), -1)));
  p.Add("VALOR", ftFloat).SetValue(saldo);
  ExecutarSQLDireto(kSaldoFGTS, p);
  ExecutarSQLDireto(kSaqueFGTS, p);
}

void CopiarAdicionaisAnotacoesAnuidades(TnmoxDPTransfFunc& t) {
  Copiar(t, {"FuncAdicionalIns1", "FuncAnotacaoIns", "FuncAnuidadeIns"});
}

// GravarDestino calls this right after FuncCargoIns1 has copied the position history.
void CopiarCargosFuncoesEmpresa(TnmoxDPTransfFunc& t) { Copiar(t, {"CargoEmpresaIns1", "FuncaoEmpresaIns1"}); }

// Called after FuncEscalaIns1, and without effect for a contract that is not a teacher's.
void CopiarEscalaProfessor(TnmoxDPTransfFunc& t) {
  if (t.FFuncEhProfessor) Copiar(t, {"FuncEscalaProfIns1", "FuncEscalaProfDetIns1"});
}

void CopiarHorariosEstabilidadesExames(TnmoxDPTransfFunc& t) {
  Copiar(t, {"HorarioEmpresaIns1", "FuncEstabilIns1", "FuncExameMedIns1"});
}

}  // namespace staffdesk::copiacadastro
