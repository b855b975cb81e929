// The PIS step of the automated run ("TnmoxDPCalculoPIS"): the PIS on the
// payroll that the calculation recorded in the tax rows of the competence's
// periods becomes, per company and establishment, one federal debit under
// the configured tax code and variation, due on the tax's day of the next
// month (the 25th when the tax registry sets none) brought forward to a
// banking day. A run again replaces the open debits it made; what was
// already paid is deducted. A company is concluded when its debits are
// recorded, warned when the competence holds no PIS, and failed (nothing of
// it recorded) when the generation fails.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/automated-calculation/EmpresasEtapa.h"
#include "wagebase/shared-rules/VencimentoImposto.h"

namespace staffdesk {

namespace {

#define PL_ITEM(a) {.Alias = a, .Caption = a}

// The origin the taxes-per-company report reads the PIS debits by.
constexpr const char* kChaveOrigemPIS = "MOX-PIS";
// The PIS on the payroll falls due on the 25th of the next month.
constexpr int kDiaVencimentoPIS = 25;
// A DARF below this value is not collected: the debit stays open to be
// gathered with a later one.
constexpr double kValorMinimoDARF = 10.0;

struct TResultadoPIS {
  int debitos = 0;
  double total = 0;
};

int DiaVencimentoPIS(int imposto, int variacao) {
  const int dia = pl::VarToIntDef(
      pl::ExecutarSQLValor("SELECT NUMERODIAS FROM IMPOSTO WHERE CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V",
                           pl::VarArrayOf({imposto, variacao})),
      0);
  return dia > 0 ? dia : kDiaVencimentoPIS;
}

// The debits of one company for the months of [inicio, fim], in one transaction.
TResultadoPIS GerarEmpresa(int empresa, pl::TDateTime inicio, pl::TDateTime fim, int imposto, int variacao) {
  TResultadoPIS r;
  const int dia = DiaVencimentoPIS(imposto, variacao);
  const int usuario = pl::nDMConexao() ? pl::nDMConexao()->CodigoUsuario() : 0;
  pl::TTransacao t;
  int chave = pl::VarToIntDef(pl::ExecutarSQLValor("SELECT MAX(CHAVEDEBITOFED) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E",
                                                   pl::Variant(empresa)),
                              0);
  for (pl::TDateTime mes = pl::StartOfTheMonth(inicio); mes <= fim; mes = pl::IncMonth(mes)) {
    const pl::TDateTime ultimo = pl::DateOf(pl::EndOfTheMonth(mes));
    const auto periodo = pl::VarArrayOf({empresa, imposto, variacao, pl::Variant::FromDate(mes),
                                         pl::Variant::FromDate(ultimo), kChaveOrigemPIS});
    pl::ExecutarSQLDireto("DELETE FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E AND CODIGOIMPOSTO = :C AND "
                          "VARIACAOIMPOSTO = :V AND DATALCTOCTR BETWEEN :I AND :F AND CHAVEORIGEM = :O AND "
                          "SITUACAODEBITO = 1",
                          periodo);
    // What is left of the month's debits is paid: the new ones are what the
    // payroll holds beyond it (value and base).
    std::map<int, std::pair<double, double>> pago;
    auto pagos = pl::ExecutarSQL("SELECT CODIGOESTAB, SUM(VALORDEBITO), SUM(BASECALCULO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E AND "
                                 "CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V AND DATALCTOCTR BETWEEN :I AND :F AND "
                                 "CHAVEORIGEM = :O GROUP BY CODIGOESTAB",
                                 periodo);
    for (pagos->First(); !pagos->Eof(); pagos->Next()) 
      pago[pagos->Fields(0)->AsInteger()] = {pagos->Fields(1)->AsFloat(), pagos->Fields(2)->AsFloat()};
    auto pis = pl::ExecutarSQL(
        "SELECT I.CODIGOESTAB, SUM(COALESCE(I.BASEPISNORM, 0) + COALESCE(I.BASEPIS13, 0)) AS BASE, "
        "SUM(COALESCE(I.VALORPISNORM, 0) + COALESCE(I.VALORPIS13, 0)) AS VALOR FROM IMPOSTOCALCULO I "
        "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO "
        "WHERE I.CODIGOEMPRESA = :E AND P.COMPET BETWEEN :I AND :F GROUP BY I.CODIGOESTAB ORDER BY I.CODIGOESTAB",
        pl::VarArrayOf({empresa, pl::Variant::FromDate(mes), pl::Variant::FromDate(ultimo)}));
    const pl::TDateTime vencimento = VencimentoLegalImposto(dia, mes, false);
    const std::string competencia = pl::FormatDateTime("mm/yyyy", mes);
    for (pis->First(); !pis->Eof(); pis->Next()) {
      const int estab = pis->FieldByName("CODIGOESTAB")->AsInteger();
      const double valor = pl::RoundValor(pis->FieldByName("VALOR")->AsFloat() - pago[estab].first, 2);
      const double base = pl::RoundValor(pis->FieldByName("BASE")->AsFloat() - pago[estab].second, 2);
      if (valor <= 0) continue;
      const bool abaixoDoMinimo = valor < kValorMinimoDARF;
      const std::string observ = "PIS sobre a folha de pagamento " + competencia +
                                 (abaixoDoMinimo ? " (abaixo do valor mínimo do DARF, R$ 10,00: acumular)" : "");
      pl::ExecutarSQLDireto(
          "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
          "FORMAPAGAMENTO, DATALCTOCTR, DATAFINAL, VALORREAL, VALORDEBITO, BASECALCULO, VALORINDEVIDO, DATAVENCIMENTO, "
          "OBSERVDEBITO, FORMADEBITO, SITUACAODEBITO, CHAVEORIGEM, CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO) VALUES "
          "(:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13, :p14, :p15, :p16, :p17, :p18, :p19, "
          ":p20)",
          pl::VarArrayOf({empresa, ++chave, estab, imposto, variacao, 1, pl::Variant::FromDate(mes),
                          pl::Variant::FromDate(ultimo), valor, valor,
                          base, 0.0, pl::Variant::FromDate(vencimento),
                          observ, abaixoDoMinimo ? 1 : 2, 1, kChaveOrigemPIS, usuario,
                          pl::Variant::FromDate(pl::Now()), 1}));
      ++r.debitos;
      r.total += valor;
    }
  }
  t.Commit();
  return r;
}

}  // namespace

class TnmoxDPCalculoPIS : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    FVisualDinamico = true;
    SetMsgTreeExibir(true);
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    const pl::TDateTime inicio = pl::DateOf(pl::StrToDateTime(pl::Trim(Param("pDataInicial"))));
    const pl::TDateTime fim = pl::DateOf(pl::StrToDateTime(pl::Trim(Param("pDataFinal"))));
    const int imposto = pl::StrToIntDef(pl::Trim(Param("pCodigoImposto")), 0);
    const int variacao = pl::StrToIntDef(pl::Trim(Param("pVariacaoImposto")), 0);
    pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
    for (int empresa :
         EmpresasDaEtapa(pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0), Param("Empresas"), pl::tCalculoPIS)) {
      c.AtualizarStatusEtapaConfig(empresa, pl::tCalculoPIS, pl::tsecaProcessando, "");
      std::string erro;
      TResultadoPIS r;
      try {
        if (imposto <= 0)
          throw pl::Exception("Código do imposto do PIS não informado na configuração do cálculo automatizado.");
        r = GerarEmpresa(empresa, inicio, fim, imposto, variacao);
      } catch (const std::exception& e) {
        erro = e.what();
      }
      RegistrarDesfechoEtapa(*this, pl::tCalculoPIS, empresa, erro, r.debitos,
                             "Nenhum débito de PIS gravado no período: a folha não calculou PIS a recolher.",
                             std::to_string(r.debitos) + " débito(s) de PIS gravado(s), total " +
                                 pl::FormatFloat("#,##0.00", r.total) + ".",
                             TConclusaoEtapa::SemTexto);
    }
  }

 private:
  static constexpr pl::ParamItemDef Form[] = {PL_ITEM("pDataInicial"),   PL_ITEM("pDataFinal"),
                                              PL_ITEM("CodigoGrupoProc"), PL_ITEM("Empresas"),
                                              PL_ITEM("pCodigoImposto"), PL_ITEM("pVariacaoImposto"),
                                              PL_ITEM("pImprimirRel")};
};

#undef PL_ITEM

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculoPIS);
