// The INSS compensations of deleted GPS debits: the details of their
// competence go, the cross compensations and the generated compensations
// left without details go, and the later uses of the compensations touched
// are worked out again by the company GPS generation.
#include <algorithm>
#include <exception>
#include <vector>
#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoBase.h"
#include "recordsdesk/taxdebits/gps/IGerarDebitoGPSEmpresa.h"

using namespace pl;

namespace {

// One remembered INSSCOMPDET row to use again.
struct TRecCompDet {
  int CodigoEmpresa = 0, CodigoEstab = 0, Ordem = 0, CodigoINSSComp = 0, CodigoOutEmp = 0;
  TDateTime CompetComp = 0;
  int TipoGPS = 0;
  double ValorComp = 0, SaldoCompCorrig = 0, SaldoCorrig = 0;
  std::string ChaveOrigem, ClassifOrgan;
};

void ExcluirDetalhe(const Variant& empresa, const Variant& codigo, const Variant& compet, const Variant& ordem) {
  std::int64_t n = 0;
  try {
    n = ExecutarSQLDireto(
        "delete from INSSCOMPDET where CODIGOEMPRESA = :e and CODIGOINSSCOMP = :c and COMPETCOMP = :k and ORDEM = :o",
        VarArrayOf({empresa, codigo, compet, ordem}));
  } catch (const std::exception& e) {
    throw Exception("Não foi possível excluir o detalhe da compensação " + codigo.AsString() + ": " + e.what());
  }
  if (n != 1)
    throw Exception("Não foi possível excluir o detalhe da compensação " + codigo.AsString() +
                    ": o registro foi alterado ou excluído por outro usuário.");
}

std::vector<std::string> Partes(const std::string& s, char sep) {
  std::vector<std::string> r(1);
  for (char c : s) {
    if (c == sep)
      r.emplace_back();
    else
      r.back() += c;
  }
  return r;
}

}  // namespace

TDateTime TnMoxDPLimparDebitoBase::PegarCompetenciaCompensacao(TDateTime dataLctoCtr, int codigoEmpresa,
                                                                int codigoPerCalculo, int tipoGPS) {
  const char* sql =
      "Select PC.CodigoEmpresa, PC.CodigoPercalculo, PC.CodigoTipoCalc, PC.TipoDctoCompl, PCOI.DataHomolg"
      " From PeriodoCalculo PC Join PeriodoCalculoOutInf PCOI on PCOI.CodigoEmpresa = PC.CodigoEmpresa"
      " And PCOI.CodigoPerCalculo = PC.CodigoPerCalculo"
      " Where PC.CodigoEmpresa = :pCodigoEmpresa And PC.CodigoPerCalculo = :pCodigoPerCalculo";
  const Variant valores = VarArrayOf({codigoEmpresa, codigoPerCalculo});
  if (!FCurPeriodoCalculo)
    FCurPeriodoCalculo = ExecutarSQL(sql, valores);
  else
    RefreshSQL(*FCurPeriodoCalculo, valores);
  TnClientDataSet& p = *FCurPeriodoCalculo;
  if (p.IsEmpty() || p.FieldByName("DATAHOMOLG")->IsNull()) return DateOf(dataLctoCtr);
  const int tipoCalc = p.FieldByName("CODIGOTIPOCALC")->AsInteger();
  const int dcto = p.FieldByName("TIPODCTOCOMPL")->IsNull() ? 0 : p.FieldByName("TIPODCTOCOMPL")->AsInteger();
  if ((tipoGPS == 9 && tipoCalc == 9) || ((tipoGPS == 9 || tipoGPS == 10) && tipoCalc == 7 && dcto == 3))
    return DateOf(StartOfTheMonth(p.FieldByName("DATAHOMOLG")->AsDateTime()));
  return DateOf(dataLctoCtr);
}

std::string TnMoxDPLimparDebitoBase::PegarListaSeqComp() const {
  std::string r;
  for (int c : FListaSeqComp) r += (r.empty() ? "" : ";") + std::to_string(c);
  return r;
}

void TnMoxDPLimparDebitoBase::LimparCompensacaoINSS(TnClientDataSet& debitos, int codigoEmpresa, int codigoEstab) {
  FListaSeqComp.clear();
  const TDateTime lcto = debitos.FieldByName("DATALCTOCTR")->AsDateTime();
  const int tipo = debitos.FieldByName("TIPOGPS")->IsNull() ? 0 : debitos.FieldByName("TIPOGPS")->AsInteger();
  TDateTime compet = PegarCompetenciaCompensacao(lcto, codigoEmpresa, FCodigoPerCalculo, tipo);
  auto detalhes = ExecutarSQL(
      "select CODIGOEMPRESA ,CODIGOESTAB ,ORDEM ,CodigoINSSComp ,COMPETCOMP ,TIPOGPS ,VALORCOMP ,SALDOCOMPCORRIG"
      " ,SALDOCORRIG ,CHAVEORIGEM from INSSCOMPDET where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab"
      " and COMPETCOMP = :pCOMPETCOMP " +
          FilterInterval("TIPOGPS", std::to_string(tipo)) +
          "  order by  CODIGOEMPRESA ,ORDEM ,CodigoINSSComp ,COMPETCOMP",
      VarArrayOf({codigoEmpresa, codigoEstab, Variant::FromDate(compet)}));
  for (detalhes->First(); !detalhes->Eof(); detalhes->Next()) {
    const Variant empresa = detalhes->FieldByName("CODIGOEMPRESA")->AsVariant();
    const Variant codigo = detalhes->FieldByName("CODIGOINSSCOMP")->AsVariant();
    ExecutarSQLDireto(PegarSQL("INSSCompUpd"), VarArrayOf({0, empresa, codigo}));
    FListaSeqComp.push_back(codigo.AsInteger());
    ExcluirDetalhe(empresa, codigo, detalhes->FieldByName("COMPETCOMP")->AsVariant(),
                   detalhes->FieldByName("ORDEM")->AsVariant());
  }
  compet = PegarCompetenciaCompensacao(lcto, codigoEmpresa, FCodigoPerCalculo, tipo);
  const std::string competSQL = ValorParaSQL(Variant::FromDate(compet));
  const std::string empresaSQL = FilterInterval("I.CodigoEmpresa", std::to_string(codigoEmpresa));
  const std::string codigos = FilterInterval("I.CodigoINSSComp", PegarListaSeqComp());
  const char* semDetalhe =
      " and not exists (select 1 from INSSCOMPDET D where I.CodigoEmpresa = D.CodigoEmpresa"
      " and I.CompetComp = D.CompetComp and I.CodigoINSSComp = D.CodigoINSSComp)";
  ExecutarSQLDireto("delete from INSSCOMPCRUZADA I where  I.CompetComp = " + competSQL + empresaSQL + codigos +
                    semDetalhe);
  ExecutarSQLDireto("delete from INSSCOMPCRUZADA I where  I.CompetComp = " + competSQL + empresaSQL + semDetalhe);
  const char* semUso =
      " and not exists (select 1 from INSSCOMPDET D where D.CodigoEmpresa = I.CodigoEmpresa"
      " and D.CodigoINSSComp = I.CodigoINSSComp)";
  ExecutarSQLDireto("delete from INSSCOMP I where I.CHAVEORIGEM is not null " + empresaSQL + codigos +
                    " and I.Compet = " + competSQL + semUso);
  ExecutarSQLDireto("delete from INSSCOMP I where I.CHAVEORIGEM is not null " + empresaSQL +
                    " and I.ORIGEMDADO = 1  and I.Compet = " + competSQL + semUso);
}

void TnMoxDPLimparDebitoBase::RecalcularCompensacoesINSS(int codigoEmpresa, int codigoEstab) {
  FCurPeriodoCalculo.reset();
  const std::string lista = PegarListaSeqComp();
  if (lista.empty()) return;
  const std::string tipos = ParamOpcional("pTipoGPS1");
  auto posteriores = ExecutarSQL(
      "select CODIGOEMPRESA ,CODIGOESTAB ,ORDEM ,CODIGOINSSCOMP ,COMPETCOMP ,TIPOGPS ,VALORCOMP ,SALDOCOMPCORRIG"
      " ,SALDOCORRIG ,CHAVEORIGEM ,CODIGOOUTEMP ,ClassifOrgan from INSSCOMPDET where CODIGOEMPRESA = :pCodigoEmpresa"
      " and CODIGOESTAB = :pCodigoEstab and COMPETCOMP >= :pCompetComp " +
          FilterInterval("CODIGOINSSCOMP", lista) + FilterInterval("TIPOGPS", tipos),
      VarArrayOf({codigoEmpresa, codigoEstab, Variant::FromDate(FDataInicial)}));
  if (posteriores->IsEmpty()) return;
  std::vector<TRecCompDet> lista2;
  for (posteriores->First(); !posteriores->Eof(); posteriores->Next()) {
    TnClientDataSet& d = *posteriores;
    TRecCompDet r;
    r.CodigoEmpresa = d.FieldByName("CODIGOEMPRESA")->AsInteger();
    r.CodigoEstab = d.FieldByName("CODIGOESTAB")->AsInteger();
    r.Ordem = d.FieldByName("ORDEM")->AsInteger();
    r.CodigoINSSComp = d.FieldByName("CODIGOINSSCOMP")->AsInteger();
    r.CodigoOutEmp = d.FieldByName("CODIGOOUTEMP")->AsInteger();
    r.CompetComp = d.FieldByName("COMPETCOMP")->AsDateTime();
    r.TipoGPS = d.FieldByName("TIPOGPS")->AsInteger();
    r.ValorComp = d.FieldByName("VALORCOMP")->AsFloat();
    r.SaldoCompCorrig = d.FieldByName("SALDOCOMPCORRIG")->AsFloat();
    r.SaldoCorrig = d.FieldByName("SALDOCORRIG")->AsFloat();
    r.ChaveOrigem = d.FieldByName("CHAVEORIGEM")->AsString();
    r.ClassifOrgan = d.FieldByName("CLASSIFORGAN")->AsString();
    lista2.push_back(r);
  }
  for (const TRecCompDet& r : lista2)
    ExcluirDetalhe(r.CodigoEmpresa, r.CodigoINSSComp, Variant::FromDate(r.CompetComp), r.Ordem);

  TnComponent* c = CriarDM("TnMoxDPGerarDebitoGPSEmpresa");
  auto* gerador = dynamic_cast<IGerarDebitoGPSEmpresa*>(c);
  try {
    if (gerador == nullptr)
      throw Exception("Interface IGerarDebitoGPSEmpresa não suportada na Classe TnMoxDPGerarDebitoGPSEmpresa");
    auto* tela = dynamic_cast<TnDMDovodOroza*>(c);
    if (tela) {
      auto item = [&](const char* alias, const std::string& v) {
        if (tela->npqDovodOroza && tela->npqDovodOroza->ParamUnCheck(alias)) tela->SetControlValues(alias, v);
      };
      item("pCodigoEmpresa", ParamOpcional("pCodigoEmpresa"));
      item("pCodigoEstab", ParamOpcional("pCodigoEstab"));
      item("pDataInicial", FormatDateTime("dd/mm/yyyy", FDataInicial));
      item("pDataFinal", FormatDateTime("dd/mm/yyyy", FDataFinal));
      item("pTipoGPS1", tipos);
    }
    gerador->PrepararSQLDebito();
    // Oldest use first, so that each sees the balance the ones before left.
    std::stable_sort(lista2.begin(), lista2.end(), [](const TRecCompDet& a, const TRecCompDet& b) {
      return a.CompetComp != b.CompetComp ? a.CompetComp < b.CompetComp : a.Ordem < b.Ordem;
    });
    std::unique_ptr<TnClientDataSet> compensacoes;
    for (const TRecCompDet& r : lista2) {
      const Variant valores = VarArrayOf({r.CodigoEmpresa, r.CodigoINSSComp, Variant::FromDate(FDataInicial)});
      if (!compensacoes)
        compensacoes = ExecutarSQL(
            "select ic.CodigoEmpresa icCodigoEmpresa, ic.CodigoEstab icCodigoEstab, ic.ClassifOrgan icClassifOrgan,"
            " ic.CodigoOutEmp icCodigoOutEmp, ic.PercCompens icPercCompens, ic.CodigoINSSComp icCodigoINSSComp,"
            " ic.ValorOrig icValorOrig, ic.Compet icCompet, ic.CompetCorrecao icCompetCorrecao,"
            " ic.FormaCorrecao icFormaCorrecao, o.AtividadeSimples icAtividadeSimples from InssComp ic LEFT join"
            " Organograma o  on (ic.CODIGOEMPRESA = o.CODIGOEMPRESA and ic.CODIGOESTAB = o.CODIGOESTAB and"
            " ic.CLASSIFORGAN = o.CLASSIFORGAN) where ic.CodigoEmpresa = :CodigoEmpresa and ic.CodigoINSSComp ="
            " :CodigoINSSComp and ic.Compet <= :Compet and ic.ValorOrig > 0 and ic.CompensRealiz = 0"
            " order by 1, 2, 3, 4, 8, 6",
            valores);
      else
        RefreshSQL(*compensacoes, valores);
      // A use whose compensation is no longer open would be lost.
      if (compensacoes->IsEmpty())
        throw Exception("Não foi possível recalcular a compensação " + std::to_string(r.CodigoINSSComp) +
                        ": compensação não encontrada ou já realizada.");
      compensacoes->First();
      // The tax code and variation of the debit the use was made for.
      const std::vector<std::string> partes = Partes(r.ChaveOrigem, '|');
      const int imposto = partes.size() > 4 ? StrToIntDef(Trim(partes[4]), 0) : 0;
      const int variacao = partes.size() > 5 ? StrToIntDef(Trim(partes[5]), 0) : 0;
      // The use is worked out again in its own month, so that it stays the
      // use of its debit.
      gerador->GetValorCompensacaoINSS(r.TipoGPS, r.CodigoEmpresa, r.CodigoINSSComp, r.CodigoEstab, r.CodigoOutEmp,
                                       r.ClassifOrgan, r.CompetComp, *compensacoes, imposto, variacao,
                                       r.ValorComp);
    }
    gerador->GravarOutros();
  } catch (...) {
    DestruirDMDefinitivo(c);
    throw;
  }
  DestruirDMDefinitivo(c);
}
