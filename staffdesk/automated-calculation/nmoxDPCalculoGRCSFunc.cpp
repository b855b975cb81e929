// The union contribution step of the automated run ("TnmoxDPCalculoGRCSFunc"):
// the contributions the payroll recorded in GRCS for the periods of each
// month become, per company, establishment, employee contract, union and
// contribution kind, one employee union debit (DEBITOSINDICAL, kind 2,
// origin "MOX-GRCS(FUNC)") under the kind's tax code, and the GRCS rows are
// linked to it. Only the kinds configured for the step are taken. A run
// again replaces the open debits it made (paid ones, or ones with a credit,
// stay and what they hold is deducted). A company is concluded when its
// debits are recorded, warned when the period holds no contribution, and
// failed (nothing of it recorded) when the configuration is missing or the
// generation fails.
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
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
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/automated-calculation/EmpresasEtapa.h"
#include "wagebase/shared-rules/VencimentoImposto.h"

namespace staffdesk {

namespace {

#define PL_ITEM(a) {.Alias = a, .Caption = a}

constexpr const char* kChaveOrigemGRCS = "MOX-GRCS(FUNC)";
// The employee's part of a union contribution.
constexpr int kTipoDebitoFuncionario = 2;
// The tax group the union debits' readers take.
constexpr const char* kGrupoImpostoSindical = "4.03";
// The provisions (13th salary and vacation) discount nothing: their slips
// are left out.
const std::string kPeriodosComDesconto = "P.CODIGOTIPOCALC NOT IN (70, 71, 72)";

struct TTipoGRCS {
  int tipo;
  int imposto;  // the tax code the union debits' readers pair with the kind
  const char* nome;
};
constexpr TTipoGRCS kTiposGRCS[] = {{1, 9995, "Contribuição Sindical"},
                                    {2, 9996, "Taxa Assistencial"},
                                    {3, 9997, "Custeio Confederativo"},
                                    {4, 9998, "Mensalidade Sindical"},
                                    {5, 9980, "Taxa de Reversão Salarial"}};

const TTipoGRCS* TipoGRCS(int tipo) {
  for (const TTipoGRCS& t : kTiposGRCS)
    if (t.tipo == tipo) return &t;
  return nullptr;
}

// A kind of the step with its tax code and variation.
struct TImpostoGRCS {
  const TTipoGRCS* tipo;
  int variacao;
};

// The configured kinds ("1;4"), each with the variation of its tax code in
// the union tax group; a missing or unknown kind or tax code is refused.
std::vector<TImpostoGRCS> ImpostosDosTipos(const std::string& lista) {
  std::vector<TImpostoGRCS> r;
  std::set<int> vistos;
  for (const std::string& item : pl::StrToStrArray(lista, ";")) {
    const std::string texto = pl::Trim(item);
    if (texto.empty()) continue;
    const TTipoGRCS* t = TipoGRCS(pl::StrToIntDef(texto, 0));
    if (!t)
      throw pl::Exception("Tipo de contribuição sindical inválido: \"" + texto +
                          "\" (use 1 a 5, separados por \";\").");
    if (!vistos.insert(t->tipo).second) continue;
    const pl::Variant v = pl::ExecutarSQLValor(
        "SELECT MIN(VARIACAOIMPOSTO) FROM IMPOSTO WHERE CODIGOIMPOSTO = :C AND CODIGOGRUPOIMPOSTO = :G",
        pl::VarArrayOf({t->imposto, kGrupoImpostoSindical}));
    if (v.IsNull())
      throw pl::Exception("Imposto " + std::to_string(t->imposto) + " (" + t->nome +
                          ") não cadastrado no grupo de impostos " + kGrupoImpostoSindical +
                          ": o débito sindical não pode ser gravado.");
    r.push_back({t, v.AsInteger()});
  }
  if (r.empty())
    throw pl::Exception("Nenhum tipo de contribuição sindical informado na configuração do cálculo automatizado.");
  return r;
}

// Due date of a contribution discounted in month `mes`: the annual union
// contribution (kind 1, discounted in March) is remitted by the last day of
// the next month (30 April for March); the other kinds on the 10th of the
// next month, since neither the union nor its agreement records a due day.
// A day that is not a banking day is brought forward.
pl::TDateTime VencimentoGRCS(int tipo, pl::TDateTime mes) {
  return VencimentoLegalImposto(tipo == 1 ? 31 : 10, mes, false);
}

struct TResultadoGRCS {
  int debitos = 0;
  double total = 0;
};

// (establishment, contract, union, tax code) of a debit; 0 stands for null.
using TChave = std::tuple<int, int, int, int>;

pl::Variant NuloSeZero(int v) { return v == 0 ? pl::Variant::Null() : pl::Variant(v); }

// The debits of one company for the months of [inicio, fim], in one transaction.
TResultadoGRCS GerarEmpresa(int empresa, pl::TDateTime inicio, pl::TDateTime fim,
                            const std::vector<TImpostoGRCS>& impostos, const std::string& funcs,
                            const std::string& sinds) {
  TResultadoGRCS r;
  const int usuario = pl::nDMConexao() ? pl::nDMConexao()->CodigoUsuario() : 0;
  std::string tipos, codigos;
  for (const TImpostoGRCS& i : impostos) {
    tipos += (tipos.empty() ? "" : ", ") + std::to_string(i.tipo->tipo);
    codigos += (codigos.empty() ? "" : ", ") + std::to_string(i.tipo->imposto);
  }
  const std::string filtroDebito = pl::FilterInterval("D.CODIGOFUNCCONTR", funcs) + pl::FilterInterval("D.CODIGOSIND", sinds);
  const std::string filtroGRCS = pl::FilterInterval("G.CODIGOFUNCCONTR", funcs) + pl::FilterInterval("G.CODIGOSIND", sinds);
  pl::TTransacao t;
  int chave = pl::VarToIntDef(pl::ExecutarSQLValor("SELECT MAX(CHAVEDEBITOSIND) FROM DEBITOSINDICAL"), 0);
  for (pl::TDateTime mes = pl::StartOfTheMonth(inicio); mes <= fim; mes = pl::IncMonth(mes)) {
    const pl::TDateTime ultimo = pl::DateOf(pl::EndOfTheMonth(mes));
    const auto periodo = pl::VarArrayOf({empresa, pl::Variant::FromDate(mes), pl::Variant::FromDate(ultimo)});
    const std::string debitosDoMes =
        "FROM DEBITOSINDICAL D WHERE D.CODIGOEMPRESA = :E AND D.DATALCTOCTR BETWEEN :I AND :F AND D.CHAVEORIGEM = '" +
        std::string(kChaveOrigemGRCS) + "' AND D.TIPODEBITO = " + std::to_string(kTipoDebitoFuncionario) +
        " AND D.CODIGOIMPOSTO IN (" + codigos + ")" + filtroDebito;
    const std::string aberto =
        " AND D.SITUACAODEBITO = 1 AND NOT EXISTS (SELECT 1 FROM CREDITOSINDICAL C WHERE C.CHAVEDEBITOSIND = "
        "D.CHAVEDEBITOSIND)";
    // The open debits made before go, with their slips' links.
    pl::ExecutarSQLDireto("UPDATE GRCS SET CHAVEDEBITOSIND = NULL WHERE CODIGOEMPRESA = :E AND CHAVEDEBITOSIND IN "
                          "(SELECT D.CHAVEDEBITOSIND " + debitosDoMes + aberto + ")",
                          periodo);
    pl::ExecutarSQLDireto("DELETE " + debitosDoMes + aberto, periodo);
    // What is left is paid (or being paid): the new debits are what the
    // payroll holds beyond it (value and remuneration).
    std::map<TChave, std::pair<double, double>> pago;
    auto pagos = pl::ExecutarSQL(
        "SELECT COALESCE(D.CODIGOESTAB, 0), COALESCE(D.CODIGOFUNCCONTR, 0), COALESCE(D.CODIGOSIND, 0), "
        "D.CODIGOIMPOSTO, SUM(D.VALORDEBITO), SUM(COALESCE(D.TOTALREM, 0)) " + debitosDoMes +
            " GROUP BY COALESCE(D.CODIGOESTAB, 0), COALESCE(D.CODIGOFUNCCONTR, 0), COALESCE(D.CODIGOSIND, 0), "
            "D.CODIGOIMPOSTO",
        periodo);
    for (pagos->First(); !pagos->Eof(); pagos->Next())
      pago[{pagos->Fields(0)->AsInteger(), pagos->Fields(1)->AsInteger(), pagos->Fields(2)->AsInteger(),
            pagos->Fields(3)->AsInteger()}] = {pagos->Fields(4)->AsFloat(), pagos->Fields(5)->AsFloat()};
    auto grcs = pl::ExecutarSQL(
        "SELECT COALESCE(G.CODIGOESTAB, 0) AS ESTAB, G.CODIGOFUNCCONTR, COALESCE(G.CODIGOSIND, 0) AS SIND, G.TIPOGRCS, "
        "SUM(COALESCE(G.TOTALREM, 0)) AS TOTALREM, SUM(COALESCE(G.VALORCONTRIB, 0)) AS VALOR FROM GRCS G "
        "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = G.CODIGOEMPRESA AND P.CODIGOPERCALCULO = G.CODIGOPERCALCULO "
        "WHERE G.CODIGOEMPRESA = :E AND P.COMPET BETWEEN :I AND :F AND " + kPeriodosComDesconto +
            " AND G.TIPOGRCS IN (" + tipos + ")" + filtroGRCS +
            " GROUP BY COALESCE(G.CODIGOESTAB, 0), G.CODIGOFUNCCONTR, COALESCE(G.CODIGOSIND, 0), G.TIPOGRCS "
            "ORDER BY 1, 2, 3, 4",
        periodo);
    const std::string competencia = pl::FormatDateTime("mm/yyyy", mes);
    for (grcs->First(); !grcs->Eof(); grcs->Next()) {
      const int estab = grcs->FieldByName("ESTAB")->AsInteger();
      const int contrato = grcs->FieldByName("CODIGOFUNCCONTR")->AsInteger();
      const int sind = grcs->FieldByName("SIND")->AsInteger();
      const int tipo = grcs->FieldByName("TIPOGRCS")->AsInteger();
      const TImpostoGRCS* imposto = nullptr;
      for (const TImpostoGRCS& i : impostos)
        if (i.tipo->tipo == tipo) imposto = &i;
      const auto& [valorPago, remPaga] = pago[{estab, contrato, sind, imposto->tipo->imposto}];
      const double valor = pl::RoundValor(grcs->FieldByName("VALOR")->AsFloat() - valorPago, 2);
      const double rem = pl::RoundValor(grcs->FieldByName("TOTALREM")->AsFloat() - remPaga, 2);
      if (valor <= 0) continue;
      // A debit is remitted to a union: a contribution without one cannot be.
      if (sind == 0)
        throw pl::Exception("Contribuição sindical sem sindicato: contrato " + std::to_string(contrato) +
                            ", competência " + competencia + ".");
      ++chave;
      pl::ExecutarSQLDireto(
          "INSERT INTO DEBITOSINDICAL (CHAVEDEBITOSIND, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOSIND, "
          "CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, DATAVENCIMENTO, VALORDEBITO, VALORINDEVIDO, FORMADEBITO, "
          "SITUACAODEBITO, CHAVEORIGEM, CODIGOUSUARIO, DATAHORADEBITO, TIPODEBITO, TOTALREM) VALUES (:p1, :p2, :p3, "
          ":p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13, :p14, :p15, :p16, :p17, :p18)",
          pl::VarArrayOf({chave, empresa, NuloSeZero(estab), contrato, sind, imposto->tipo->imposto, imposto->variacao,
                          pl::Variant::FromDate(mes), pl::Variant::FromDate(VencimentoGRCS(tipo, mes)), valor, 0.0, 2, 1,
                          kChaveOrigemGRCS, usuario, pl::Variant::FromDate(pl::Now()), kTipoDebitoFuncionario,
                          rem}));
      // The slips of the debit, those not tied to a debit kept above.
      pl::ExecutarSQLDireto(
          "UPDATE GRCS SET CHAVEDEBITOSIND = :K WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
          "COALESCE(CODIGOESTAB, 0) = :S AND CODIGOSIND = :N AND TIPOGRCS = :T AND CHAVEDEBITOSIND IS NULL AND "
          "CODIGOPERCALCULO IN (SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E2 AND "
          "P.COMPET BETWEEN :I AND :F AND " + kPeriodosComDesconto + ")",
          pl::VarArrayOf({chave, empresa, contrato, estab, sind, tipo, empresa, pl::Variant::FromDate(mes),
                          pl::Variant::FromDate(ultimo)}));
      ++r.debitos;
      r.total += valor;
    }
  }
  t.Commit();
  return r;
}

}  // namespace

class TnmoxDPCalculoGRCSFunc : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    FVisualDinamico = true;
    SetMsgTreeExibir(true);
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    pl::TDateTime inicio = 0, fim = 0;
    if (!pl::TryStrToDateTime(pl::Trim(Param("pDataInicial")), inicio) ||
        !pl::TryStrToDateTime(pl::Trim(Param("pDataFinal")), fim) || pl::DateOf(fim) < pl::DateOf(inicio))
      throw pl::Exception("Período inválido para o cálculo sindical: \"" + Param("pDataInicial") + "\" a \"" +
                          Param("pDataFinal") + "\".");
    inicio = pl::DateOf(inicio);
    fim = pl::DateOf(fim);
    // A configuration that cannot make a debit fails every company.
    std::string erroConfig;
    std::vector<TImpostoGRCS> impostos;
    try {
      impostos = ImpostosDosTipos(Param("TipoGRCS1"));
    } catch (const std::exception& e) {
      erroConfig = e.what();
    }
    pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
    for (int empresa : EmpresasDaEtapa(pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0), Param("Empresas"),
                                       pl::tCalculoSindical)) {
      c.AtualizarStatusEtapaConfig(empresa, pl::tCalculoSindical, pl::tsecaProcessando, "");
      std::string erro = erroConfig;
      TResultadoGRCS r;
      if (erro.empty()) {
        try {
          r = GerarEmpresa(empresa, inicio, fim, impostos, pl::Trim(Param("Funcs")), pl::Trim(Param("Sinds")));
        } catch (const std::exception& e) {
          erro = e.what();
        }
      }
      RegistrarDesfechoEtapa(
          *this, pl::tCalculoSindical, empresa, erro, r.debitos,
          "Nenhum débito sindical gravado no período: a folha não calculou contribuição sindical a recolher.",
          std::to_string(r.debitos) + " débito(s) sindical(is) gravado(s), total " +
              pl::FormatFloat("#,##0.00", r.total) + ".",
          TConclusaoEtapa::ComTexto);
    }
  }

 private:
  static constexpr pl::ParamItemDef Form[] = {PL_ITEM("pDataInicial"),    PL_ITEM("pDataFinal"),
                                              PL_ITEM("TipoGRCS1"),       PL_ITEM("CodigoGrupoProc"),
                                              PL_ITEM("Empresas"),        PL_ITEM("Funcs"),
                                              PL_ITEM("Sinds"),           PL_ITEM("pImprimirRel")};
};

#undef PL_ITEM

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculoGRCSFunc);
