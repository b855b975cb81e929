// The deletion phase of the collective vacation screen: the earlier
// receipts of the period with their stability, withholding and debit rows,
// the days given back to their acquisition periods, then the paid leaves the
// collective vacation had written; in the caller's transaction.
#include <algorithm>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/vacation/nMoxDadosFeriasColetiva.h"
#include "staffdesk/vacation/nmoxDPCalcFerColet.h"
#include "wagecore/results/nmoxOFontesRemovidas.h"

namespace staffdesk {

namespace {

std::string Filtro(const std::string& coluna, const std::string& texto, int tipo) {
  if (pl::Trim(texto).empty()) return {};
  return pl::FilterInterval(coluna, texto, tipo);
}

}  // namespace

std::string TnmoxDPCalcFerColet::JuncaoLocal(const char* parametroFim) {
  return std::string(
             " join FuncLocal T on T.CodigoEmpresa = F.CodigoEmpresa and T.CodigoFuncContr = F.CodigoFuncContr and "
             "T.DataTransf = (select max(T2.DataTransf) from FuncLocal T2 where T2.CodigoEmpresa = F.CodigoEmpresa "
             "and T2.CodigoFuncContr = F.CodigoFuncContr and T2.DataTransf < ") +
         parametroFim + ")";
}

std::string TnmoxDPCalcFerColet::FiltrosSelecao(bool local) {
  std::string r = Filtro("F.CodigoFuncContr", Param("Funcs"), pl::tiNumeric) +
                  Filtro("FS.CodigoSind", Param("Sinds"), pl::tiNumeric) +
                  Filtro("F.CodigoTipoContr", Param("TiposContrs"), pl::tiNumeric);
  if (local)
    r += Filtro("T.CodigoEstab", Param("Estabs"), pl::tiNumeric) + Filtro("T.ClassifOrgan", Param("Organs"), pl::tiString);
  return r;
}

// The rows of `tabela` (alias of the receipts or leaves) of the contracts
// the run covers: active at the end, union and (when asked) location of the
// period, without a later vacation past the end.
std::string TnmoxDPCalcFerColet::SQLContratosColetivas(const std::string& colunas, const std::string& tabela,
                                                        const std::string& condicoes, const std::string& ordem) {
  const bool local = !pl::Trim(Param("Estabs")).empty() || !pl::Trim(Param("Organs")).empty();
  std::string sql = "select " + colunas + " from " + tabela +
                    " join FuncContrato F on F.CodigoEmpresa = X.CodigoEmpresa and F.CodigoFuncContr = "
                    "X.CodigoFuncContr"
                    " join FuncSindicato FS on FS.CodigoEmpresa = F.CodigoEmpresa and FS.CodigoFuncContr = "
                    "F.CodigoFuncContr and FS.DataInicial = (select max(FS2.DataInicial) from FuncSindicato FS2 "
                    "where FS2.CodigoEmpresa = F.CodigoEmpresa and FS2.CodigoFuncContr = F.CodigoFuncContr and "
                    "FS2.DataInicial <= :pInicio1)"
                    " join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa";
  if (local) sql += JuncaoLocal(":pFim1");
  sql += " where 1 = 1" + pl::FilterInterval("F.CodigoEmpresa", FEmpresas) +
         " and F.DataDem is null and F.DataAdm <= :pFim2 and " + condicoes + FiltrosSelecao(local);
  sql += " and not exists (select 1 from ReciboFerias R2 where R2.CodigoEmpresa = F.CodigoEmpresa and "
         "R2.CodigoFuncContr = F.CodigoFuncContr and R2.DataInicialFerias > :pInicio2 and R2.DataFinalFerias > "
         ":pFim3) order by " +
         ordem;
  return sql;
}

void TnmoxDPCalcFerColet::ExcluirColetivas() {
  const pl::Variant inicio = pl::Variant::FromDate(FDataInicFer);
  const pl::Variant fim = pl::Variant::FromDate(FDataFinalFer);
  const bool local = !pl::Trim(Param("Estabs")).empty() || !pl::Trim(Param("Organs")).empty();
  auto params = [&](std::vector<pl::Variant> meio) {
    std::vector<pl::Variant> v = {inicio};
    if (local) v.push_back(fim);
    v.push_back(fim);
    for (auto& x : meio) v.push_back(x);
    v.push_back(inicio);
    v.push_back(fim);
    return pl::Variant(std::move(v));
  };
  auto s1 = pl::ExecutarSQL(
      SQLContratosColetivas(
          "X.CodigoEmpresa, X.CodigoFuncContr, X.DataInicial, X.DataInicialFerias, FP.DataNasc, "
          "X.DiasFerias, X.DiasAbono",
          "ReciboFerias X",
          "(X.DataInicialFerias between :pInicio3 and :pFim4 or X.DataFinalFerias between "
          ":pInicio4 and :pFim5) and X.TipoRecibo = :pTipoRecibo",
          "1, 2, 3 desc"),
      params({inicio, fim, inicio, fim, Param("TpCalc") == "1" ? 1 : 2}));

  TnMoxDMReciboFeriasSubstituto modulo;
  GetProgresso().ConfigurarProgressoParcial(s1->RecordCount());
  std::vector<TnDiasDevolvidos> devolvidos;
  for (s1->First(); !s1->Eof(); s1->Next()) {
    const int empresa = s1->Fields(0)->AsInteger();
    const int contrato = s1->Fields(1)->AsInteger();
    FAviso->AddConfirmacao(
        "Excluído Recibo de Férias, Data Inicial Férias: " + pl::DateToStr(s1->Fields(3)->AsDateTime()),
        empresa, contrato);
    GetProgresso().SetTextoParcial("Emp: " + pl::IntToStr(empresa) + " Func: " + pl::IntToStr(contrato));
    if (!modulo.Localizar(empresa, contrato, s1->Fields(2)->AsDateTime(), s1->Fields(3)->AsDateTime()))
      continue;
    const TnReciboFeriasAtual r = modulo.Atual();
    if (pl::EhHttpExe()) CarregarEstabilidadeRecibo(r);
    ExcluirEstabilidade(empresa, contrato,
                        r.DataRetornoFerias.IsClear() ? 0 : r.DataRetornoFerias.AsDateTime());
    ExcluirIRRFFolha(r);
    ExcluirDebitoFolha(r);
    // Every row its calculation wrote, as the calculation removes a
    // receipt (alimony, health plan, vouchers, memory, history ...).
    const TnFonteAlterada f =
        FonteDoRecibo({empresa, contrato, pl::DateOf(r.DataInicial), pl::DateOf(r.DataInicialFerias),
                       r.SeqReciboFerias > 0 ? r.SeqReciboFerias : 1},
                      0, tncfFeriasColet);
    RemoverResultadosDaFonte(f);
    FRecibosExcluidos.push_back(f);
    modulo.Excluir();
    devolvidos.push_back(
        {empresa, contrato, s1->Fields(2)->AsDateTime(), s1->Fields(5)->AsFloat(), s1->Fields(6)->AsFloat()});
  }
  // A failure leaves every receipt (the caller's transaction undoes it all).
  if (const std::string erro = modulo.AplicarAtualizacoes(); !erro.empty()) throw pl::Exception(erro);
  DevolverDiasPeriodos(devolvidos);

  // The paid leaves (situation 9) the collective vacation had written; the
  // database upper-cases both sides, so accented remarks compare alike.
  {
    pl::TTransacao t;
    auto s2 = pl::ExecutarSQL(
        SQLContratosColetivas("X.CodigoEmpresa, X.CodigoFuncContr, X.DataAfast, X.DataTermino", "Afastamento X",
                              "X.DataAfast between :pInicio3 and :pFim4 and X.CodigoSit = 9 and "
                              "upper(trim(X.Observ)) = upper(cast(:pObserv as varchar(200)))",
                              "1, 2, 3"),
        params({inicio, fim, "Férias Coletivas"}));
    for (s2->First(); !s2->Eof(); s2->Next()) {
      GetProgresso().SetTextoParcial("Emp: " + pl::IntToStr(s2->Fields(0)->AsInteger()) +
                                     " Func: " + pl::IntToStr(s2->Fields(1)->AsInteger()));
      pl::ExecutarSQLDireto("AfastamentoDel1",
                            pl::VarArrayOf({s2->Fields(0)->AsInteger(), s2->Fields(1)->AsInteger(),
                                            s2->Fields(2)->AsVariant(), s2->Fields(3)->AsVariant(), 9}));
    }
    t.Commit();
  }
  if (!pl::EhCloud()) {
    pl::AtualizarDM("TnMoxDMReciboFerias", "AreaTrabalho", 0);
    pl::AtualizarDM("TnMoxDCReciboFerias", "", 0);
    pl::AtualizarDM("TnMoxDMFeriasEvento", "AreaTrabalho", 0);
    pl::AtualizarDM("TnMoxDCFeriasEvento", "", 0);
  }
}

void TnmoxDPCalcFerColet::NomearRecibosExcluidos() {
  std::vector<TnFonteAlterada> retirados;
  for (const TnFonteAlterada& f : FRecibosExcluidos) {
    auto ds = pl::ExecutarSQL(
        "select count(*) from RECIBOFERIAS where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and "
        "DATAINICIAL = :I and DATAINICIALFERIAS = :D and SEQRECIBOFERIAS = :S",
        pl::VarArrayOf({f.Empresa, f.Contrato, pl::Variant::FromDate(f.DataInicialPerAquis),
                        pl::Variant::FromDate(f.DataInicialFerias), f.SeqRecibo}));
    if (ds->Fields(0)->AsInteger() == 0) retirados.push_back(f);
  }
  FRecibosExcluidos.clear();
  if (FAviso) NomearFontesRemovidas(retirados, *FAviso);
}

// The days a deleted receipt took go back to its acquisition period (CLT
// art. 130: the right stands until the vacation is given): the days paid and
// sold come off, a period the collective closed opens again (with its own end
// when the collective had cut it short, the day before the vacation) and its
// payment limit follows the days left, as the inclusion computes it.
void TnmoxDPCalcFerColet::DevolverDiasPeriodos(const std::vector<TnDiasDevolvidos>& devolvidos) {
  if (devolvidos.empty()) return;
  pl::TTransacao t;
  for (const TnDiasDevolvidos& dv : devolvidos) {
    const pl::Variant chave =
        pl::VarArrayOf({dv.Empresa, dv.Contrato, pl::Variant::FromDate(pl::DateOf(dv.DataInicial))});
    auto p = pl::ExecutarSQL(
        "select PA.DATAFINAL, PA.SITPERIODO, coalesce(PA.DIASJAPAGOS, 0), coalesce(PA.DIASABONO, 0), "
        "coalesce(PA.DIASSERVMILIT, 0), coalesce(DF.MAXDIASDIREITO, 30) from PERIODOAQUIS PA "
        "join FUNCCONTRATO F on F.CODIGOEMPRESA = PA.CODIGOEMPRESA and F.CODIGOFUNCCONTR = "
        "PA.CODIGOFUNCCONTR "
        "left join TIPOCONTRATO TC on TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
        "left join DIREITOFERIAS DF on DF.CODIGODIRFERIAS = TC.CODIGODIRFERIAS "
        "where PA.CODIGOEMPRESA = :E and PA.CODIGOFUNCCONTR = :F and PA.DATAINICIAL = :I",
        chave);
    if (p->IsEmpty()) continue;
    const double pagos = std::max(0.0, pl::RoundValor(p->Fields(2)->AsFloat() - dv.DiasFerias, 2));
    const double abono = std::max(0.0, pl::RoundValor(p->Fields(3)->AsFloat() - dv.DiasAbono, 2));
    const int servMilit = p->Fields(4)->AsInteger();
    const double direito = p->Fields(5)->AsFloat();
    int situacao = p->Fields(1)->AsInteger();
    pl::TDateTime fim = pl::DateOf(p->Fields(0)->AsDateTime());
    if (situacao != 1 && pagos + abono < direito) situacao = 1;
    // The end the collective gave the period of a contract of less than a
    // year: the day before the vacation.
    const pl::TDateTime fimProprio = pl::IncYear(pl::DateOf(dv.DataInicial), 1) - 1 + servMilit;
    if (situacao == 1 && fim == pl::DateOf(FDataInicFer) - 1 && fim < fimProprio) {
      // The period the collective opened with the vacation (CLT art. 140)
      // goes with it while nothing was taken from it; one already used
      // keeps the cut period's end, so that the two do not overlap.
      const pl::Variant novo =
          pl::VarArrayOf({dv.Empresa, dv.Contrato, pl::Variant::FromDate(pl::DateOf(FDataInicFer))});
      auto usado = pl::ExecutarSQL(
          "select count(*) from PERIODOAQUIS PA where PA.CODIGOEMPRESA = :E and PA.CODIGOFUNCCONTR = :F and "
          "PA.DATAINICIAL = :I and (coalesce(PA.DIASJAPAGOS, 0) > 0 or coalesce(PA.DIASABONO, 0) > 0 or "
          "exists "
          "(select 1 from RECIBOFERIAS RF where RF.CODIGOEMPRESA = PA.CODIGOEMPRESA and RF.CODIGOFUNCCONTR = "
          "PA.CODIGOFUNCCONTR and RF.DATAINICIAL = PA.DATAINICIAL))",
          novo);
      if (usado->Fields(0)->AsInteger() == 0) {
        pl::ExecutarSQLDireto(
            "delete from PERIODOAQUIS where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAINICIAL = :I",
            novo);
        fim = fimProprio;
      } else {
        FAviso->AddAviso("O período aquisitivo de " + pl::DateToStr(FDataInicFer) +
                             ", aberto com as férias coletivas, já tem férias: o período anterior continua "
                             "terminando em " +
                             pl::DateToStr(fim) + ".",
                         dv.Empresa, dv.Contrato);
      }
    }
    TnMoxUtilFeriasDataLimite u;
    u.CodigoEmpresa = dv.Empresa;
    u.CodigoFuncContr = dv.Contrato;
    u.PeriodoAberto = situacao == 1;
    u.DiasJaPagos = static_cast<int>(pagos);
    u.DiasServMilit = servMilit;
    u.DiasAbono = static_cast<int>(abono);
    u.DataFinal = fim;
    u.DataInicial = pl::DateOf(dv.DataInicial);
    u.DiasDireito = static_cast<int>(direito);
    u.CalcularDatasPeriodoAquisitivo();
    const pl::Variant limite =
        u.DataLimite() > 0 ? pl::Variant::FromDate(pl::DateOf(u.DataLimite())) : pl::Variant();
    pl::ExecutarSQLDireto(
        "update PERIODOAQUIS set DIASJAPAGOS = :P, DIASABONO = :A, SITPERIODO = :S, DATAFINAL = :D, "
        "DATALIMPGTO = :L where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAINICIAL = :I",
        pl::VarArrayOf({pagos, abono, situacao, pl::Variant::FromDate(fim), limite, dv.Empresa, dv.Contrato,
                        pl::Variant::FromDate(pl::DateOf(dv.DataInicial))}));
  }
  t.Commit();
}

void TnmoxDPCalcFerColet::CarregarEstabilidade(TnMoxDadosFeriasColetiva& d) {
  if (d.CodigoEmpresa().IsNull() || d.CodigoFuncContr().IsNull()) return;
  const TnEstabilSindicato e = PegarEstabilSindicato(d.CodigoEmpresa().AsInteger(), d.CodigoFuncContr().AsInteger(),
                                                     0, d.CodigoSit().AsInteger(), d.DataInicialFerias().AsDateTime());
  if (e.Indicador == 0) {
    FDiasEstabil = FCodigoEstabil = FCodigoMotivo = 0;
  } else {
    FDiasEstabil = e.Dias;
    FCodigoEstabil = e.CodigoEstabil;
    FCodigoMotivo = e.CodigoMotivo;
  }
}

void TnmoxDPCalcFerColet::CarregarEstabilidadeRecibo(const TnReciboFeriasAtual& r) {
  TnMoxDadosFeriasColetiva d;
  d.CodigoEmpresa().SetAsInteger(r.CodigoEmpresa);
  d.CodigoFuncContr().SetAsInteger(r.CodigoFuncContr);
  d.CodigoSit().SetAsInteger(2);
  d.DataInicialFerias().SetAsDateTime(r.DataInicialFerias);
  CarregarEstabilidade(d);
}

void TnmoxDPCalcFerColet::ExcluirEstabilidade(int empresa, int contrato, pl::TDateTime data) {
  pl::TTransacao t;
  pl::ExecutarSQLDireto(
      "delete from FUNCESTABIL where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and CODIGOESTABIL = :C and "
      "CODIGOMOTIVO = :M and DATAINICIAL = :D",
      pl::VarArrayOf({empresa, contrato, FCodigoEstabil, FCodigoMotivo, pl::Variant::FromDate(data)}));
  t.Commit();
}

void TnmoxDPCalcFerColet::ExcluirIRRFFolha(const TnReciboFeriasAtual& r) {
  GetProgresso().SetTextoParcial("Excluindo IRRFFolha.");
  pl::TTransacao t;
  // The receipt's own IRRF (its sequence; none counts as 1): the one the
  // calculation records (origin 5, without the receipt's data origin) and
  // one written with the receipt's data origin.
  pl::ExecutarSQLDireto(
      "delete from IRRFFOLHA where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAPGTO = :P and "
      "DATAINICIAL = :I and DATAINICIALFERIAS = :IF and COALESCE(SEQRECIBOFERIAS, 1) = :S and "
      "(ORIGEMIRRF = 5 or ORIGEMDADO = :O)",
      pl::VarArrayOf({r.CodigoEmpresa, r.CodigoFuncContr, r.DataPgto, pl::Variant::FromDate(r.DataInicial),
                      pl::Variant::FromDate(r.DataInicialFerias), r.SeqReciboFerias, r.OrigemDado}));
  t.Commit();
}

void TnmoxDPCalcFerColet::ExcluirDebitoFolha(const TnReciboFeriasAtual& r) {
  GetProgresso().SetTextoParcial("Excluindo DebitoFolha.");
  pl::TTransacao t;
  // The receipt's own debits (its sequence), recorded like its IRRF
  // (movements 5 and 17) or with the receipt's data origin.
  pl::ExecutarSQLDireto(
      "delete from DEBITOFOLHA where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAINICIAL = :I and "
      "DATAINICIALFERIAS = :IF and COALESCE(SEQRECIBOFERIAS, 1) = :S and "
      "(TIPOMOVIMENTO in (5, 17) or ORIGEMDADO = :O)",
      pl::VarArrayOf({r.CodigoEmpresa, r.CodigoFuncContr, pl::Variant::FromDate(r.DataInicial),
                      pl::Variant::FromDate(r.DataInicialFerias), r.SeqReciboFerias, r.OrigemDado}));
  t.Commit();
}

}  // namespace staffdesk
