/*
 * Settles the vacation periods of a contract on the date it leaves the company. Executar reads the
 * contract's vacation rule, ends the open period through FecharPeriodoAberto, closes what is still
 * open and lets QuitarPeriodosFechados work out the balance of each closed period. The steps pass
 * their results on through the period's state in the database, so their order matters. Absences
 * and days of right come from ContarAfastamentos and DireitoFerias, which give way to a caller's
 * function when one is set.
 */
#include "staffdesk/contractutil/nmoxTransfFuncPeriodoAquis.h"

#include <algorithm>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/shared-rules/nMoxRegrasFerias.h"
#include "wagebase/shared-rules/nMoxUtilFeriasDataLimite.h"

using namespace pl;

namespace staffdesk {

namespace {

constexpr int kSitAberto = 1;
constexpr int kSitFechado = 3;

// Date 0 stands for no date in this code: Data writes it as NULL, and DataDe reads NULL back as 0.
Variant Data(TDateTime d) { return d == 0 ? Variant::Null() : Variant::FromDate(d); }
TDateTime DataDe(const TField* f) { return f->IsNull() ? 0 : f->AsDateTime(); }
double Valor(const TField* f) { return f->IsNull() ? 0 : f->AsFloat(); }

}  // namespace

TDateTime DataLimitePeriodoAquisitivo(TDateTime dataFinal) {
  TnMoxUtilFeriasDataLimite u;
  u.DataFinal = dataFinal;
  // The limit is read only after this call, which derives it from the end date set above.
  u.CalcularDatasPeriodoAquisitivo();
  return u.DataLimite();
}

TnDiasAfastamento TnMoxTransfFuncPeriodoAquis::ContarAfastamentos(TDateTime inicio, TDateTime fim) const {
  if (DiasAfastamento) return DiasAfastamento(inicio, fim);
  std::vector<TnAfastamentoDias> lista;
  auto ds = ExecutarSQL("Afastamento02", VarArrayOf({CodigoEmpresa, CodigoFuncContr}));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnAfastamentoDias a;
    a.Inicio = DataDe(ds->FieldByName("DATAAFAST"));
    // An absence without an end date gets 0 as its Termino.
    a.Termino = DataDe(ds->FieldByName("DATATERMINO"));
    a.TipoSit = StrToIntDef(Trim(ds->FieldByName("TIPOSIT")->AsString()), 0);
    a.PerdeFerias = Trim(ds->FieldByName("PERDEFERIAS")->AsString()) == "1";
    lista.push_back(a);
  }
  // The leading :: is needed: inside the class the plain name is the std::function member, which
  // is empty at this point, and calling it would throw std::bad_function_call.
  return ::DiasAfastamento(lista, inicio, fim, false, 0);
}

TnDiasDirFeriasTransf TnMoxTransfFuncPeriodoAquis::DireitoFerias(int diasFaltas, TDateTime inicio) const {
  if (DiasDirFerias) return DiasDirFerias(diasFaltas, inicio);
  // The rule's band of absences, when the rule has bands.
  regras_ferias::TnDireitoFeriasTipoContrato tabela;
  const std::string regra = "CODIGODIRFERIAS = " + ValorParaSQL(FCodigoDirFerias);
  // Picks the band with the highest DIASFALTAS that does not exceed the absences: with bands at 0,
  // 6 and 15, 10 absences select the band of 6. Without a match, tabela keeps its initial values
  // and the shared rule works from those.
  auto faixa = ExecutarSQL(
      "SELECT D.DIASDIREITO, R.MAXDIASDIREITO FROM DIRFERIASDET D JOIN DIREITOFERIAS R ON R.CODIGODIRFERIAS = "
      "D.CODIGODIRFERIAS WHERE D.CODIGODIRFERIAS = :CODIGODIRFERIAS AND D.DIASFALTAS = (SELECT MAX(X.DIASFALTAS) "
      "FROM DIRFERIASDET X WHERE X.CODIGODIRFERIAS = D.CODIGODIRFERIAS AND X.DIASFALTAS <= :DIASFALTAS)",
      VarArrayOf({FCodigoDirFerias, diasFaltas}));
  if (!faixa->IsEmpty()) {
    tabela.DiasDireito = faixa->FieldByName("DIASDIREITO")->AsInteger();
    tabela.MaxDiasDireito = faixa->FieldByName("MAXDIASDIREITO")->AsInteger();
  }
  // Only the days are filled in; the fraction stays at the struct's defaults, 1 over 12.
  TnDiasDirFeriasTransf r;
  r.DiasDireito = regras_ferias::DiasDirFerias(diasFaltas, tabela).DiasDireito;
  return r;
}

void TnMoxTransfFuncPeriodoAquis::Executar() {
  auto func = ExecutarSQL("Funcionario11", VarArrayOf({CodigoEmpresa, CodigoFuncContr}));
  FCodigoDirFerias = func->IsEmpty() || func->FieldByName("CODIGODIRFERIAS")->IsNull()
                         ? 0
                         : func->FieldByName("CODIGODIRFERIAS")->AsInteger();
  // Without a vacation rule nothing is touched, neither the periods nor CodigoUsuario.
  if (FCodigoDirFerias <= 0) return;
  // Read once, so that the rows written in this run carry the same moment.
  const TDateTime agora = Agora == 0 ? Now() : Agora;
  if (CodigoUsuario == 0 && nDMConexao() != nullptr) CodigoUsuario = nDMConexao()->CodigoUsuario();
  ExecutarSQLDireto("PeriodoAquisDel1", VarArrayOf({CodigoEmpresa, CodigoFuncContr, Data(DataTransf)}));
  // This must precede PeriodoAquisUpd3, since it acts only on a last period that is still open;
  // with the state already changed, the cut at the transfer date would be skipped.
  FecharPeriodoAberto(agora);
  ExecutarSQLDireto("PeriodoAquisUpd3", VarArrayOf({kSitFechado, CodigoUsuario, Variant::FromDate(agora), 1,
                                                    CodigoEmpresa, CodigoFuncContr, kSitAberto}));
  // Comes last because it selects by the closed state that the two steps above have set.
  QuitarPeriodosFechados(agora);
}

void TnMoxTransfFuncPeriodoAquis::FecharPeriodoAberto(TDateTime agora) {
  auto ult = ExecutarSQL("PeriodoAquis07", VarArrayOf({CodigoEmpresa, CodigoFuncContr}));
  if (ult->IsEmpty() || ult->FieldByName("SITPERIODO")->AsInteger() != kSitAberto) return;
  const TDateTime inicio = DataDe(ult->FieldByName("DATAINICIAL"));
  const TDateTime fim = DataDe(ult->FieldByName("DATAFINAL"));
  const TDateTime limite = DataDe(ult->FieldByName("DATALIMPGTO"));
  // Both ends belong to the period. With an end on 31 December and a transfer on 1 December, n is
  // 30 and the payment limit moves 30 days earlier; a missing limit stays NULL.
  if (DataTransf >= inicio && DataTransf <= fim) {
    // Cut at the transfer date; the payment limit comes back by the days cut off.
    const int n = DaysBetween(DataTransf, fim);
    ExecutarSQLDireto("PeriodoAquisUpd4",
                      VarArrayOf({kSitFechado, Data(DataTransf), limite == 0 ? Variant::Null() : Data(limite - n),
                                  CodigoUsuario, Variant::FromDate(agora), 1, CodigoEmpresa, CodigoFuncContr,
                                  Data(inicio)}));
    ExecutarSQLDireto("PeriodoAquisDel", VarArrayOf({CodigoEmpresa, CodigoFuncContr, Data(fim)}));
    return;
  }
  // The transfer lies after the open period: it is closed as it stands and
  // the next period runs up to the transfer date.
  const TnDiasAfastamento c = ContarAfastamentos(inicio, DataTransf);
  ExecutarSQLDireto("PeriodoAquisUpd2", VarArrayOf({kSitFechado, Data(fim), CodigoUsuario, Variant::FromDate(agora), 1,
                                                    CodigoEmpresa, CodigoFuncContr, Data(inicio)}));
  // The stored statement's order: faltas, licença remunerada, maternidade,
  // serviço militar, afastamento.
  ExecutarSQLDireto("PeriodoAquisIns",
                    VarArrayOf({CodigoEmpresa, CodigoFuncContr, Data(fim + 1), Data(DataTransf), kSitFechado, 0.0, 0.0,
                                c.Faltas, c.LicRemunerada, c.LicMaternidade, c.ServicoMilitar, c.Afastamento,
                                Data(IncMonth(inicio, 24) - 31), CodigoUsuario, Variant::FromDate(agora), 1}));
}

void TnMoxTransfFuncPeriodoAquis::QuitarPeriodosFechados(TDateTime agora) {
  auto per = ExecutarSQL("PeriodoAquis06", VarArrayOf({CodigoEmpresa, CodigoFuncContr, kSitFechado}));
  for (per->First(); !per->Eof(); per->Next()) {
    const TDateTime inicio = DataDe(per->FieldByName("DATAINICIAL"));
    const TDateTime fim = DataDe(per->FieldByName("DATAFINAL"));
    const TnDiasAfastamento c = ContarAfastamentos(inicio, fim);
    const TnDiasDirFeriasTransf direito = DireitoFerias(c.Faltas, inicio);
    // A replaced DiasDirFerias can return any divisor, so 0 is stopped here, before the division.
    if (direito.Divisor == 0)
      throw Exception("Não foi possível calcular os dias de férias do período aquisitivo iniciado em " +
                      FormatDateTime("dd/mm/yyyy", inicio) + ": divisor de dias de direito igual a zero.");
    const int avos = regras_ferias::CalcularAvosFerias(inicio, DataTransf, 15, false, c.ServicoMilitar);
    const double jaPagos = Valor(per->FieldByName("DIASJAPAGOS"));
    const double abono = Valor(per->FieldByName("DIASABONO"));
    // DiasDireito is a double, so no fraction is lost to integer division: 7 twelfths of 30 days
    // give 7 × 30 × 1 ÷ 12 = 17.5. With 10 days already paid and a DIASABONO of 0, the balance is
    // 7.5.
    const double devidos = RoundValor(avos * direito.DiasDireito * direito.Multiplicador / direito.Divisor, 2);
    const double saldo = RoundValor(devidos - jaPagos - abono, 2);
    const TDateTime limitePgto = DataDe(per->FieldByName("DATALIMPGTO"));
    // Double days are judged by the limit stored in the row, before the update below replaces it.
    // A transfer on the limit itself is not late, and a missing limit (0) gives no double days.
    // Past the limit, a balance of 45 gives 30 and one of 17.5 gives 17.5.
    const double dobro = limitePgto > 0 && DataTransf > limitePgto ? std::min(saldo, 30.0) : 0.0;
    // The rounding to two decimals is what allows an exact comparison with 0. Such a period gets
    // neither receipt nor update.
    if (saldo == 0) {
      ExecutarSQLDireto(
          "Delete from PeriodoAquis where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr "
          "and DataInicial = :pDataInicial",
          VarArrayOf({CodigoEmpresa, CodigoFuncContr, Data(inicio)}));
      continue;
    }
    // The stored receipt statement's order of columns; the days in double go
    // to DIASDOBROFERIAS.
    ExecutarSQLDireto("ReciboFeriasIns",
                      VarArrayOf({CodigoEmpresa, CodigoFuncContr, Data(inicio), Data(DataTransf), Data(DataTransf),
                                  saldo, 0, dobro, Variant::Null(), "0", "1", Data(DataTransf), "0", "0", 0.0, 0, 3,
                                  Variant::Null(), Variant::Null(), Variant::Null(), "0", 0, Variant::Null(), 0,
                                  CodigoUsuario, Variant::FromDate(agora), 1, 1}));
    // The day counts are passed back as they were read, with NULL turned into 0. What is new is
    // the payment limit, recalculated from the period's end, and the user and moment of the
    // change.
    ExecutarSQLDireto("PeriodoAquisUpd",
                      VarArrayOf({kSitFechado, Valor(per->FieldByName("DIASAFAST")),
                                  Valor(per->FieldByName("DIASSERVMILIT")), Valor(per->FieldByName("DIASLICMATERN")),
                                  Valor(per->FieldByName("DIASLICREM")), Valor(per->FieldByName("DIASFALTAS")), jaPagos,
                                  abono, CodigoUsuario, Variant::FromDate(agora), 1,
                                  Data(DataLimitePeriodoAquisitivo(fim)), CodigoEmpresa, CodigoFuncContr,
                                  Data(inicio)}));
  }
}

}  // namespace staffdesk
