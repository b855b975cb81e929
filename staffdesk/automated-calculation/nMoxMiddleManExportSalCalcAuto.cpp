#include "staffdesk/automated-calculation/nMoxMiddleManExportSalCalcAuto.h"

#include <exception>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/MessageTree.h"

namespace staffdesk {

namespace {

// The bank of a layout identifier, as the export screen's CodigoBanco
// computes it.
int CodigoBancoDoLeiaute(int banco) {
  pl::TFieldExpressionFunctions& f = pl::FieldExpressionFunctions();
  if (f.HasFunction("PEGARCODIGOBANCO")) return f.Call("PEGARCODIGOBANCO", {pl::IntToStr(banco)}).AsInteger();
  return banco < 10000 ? banco : 0;
}

struct Conta {
  std::string Agencia, Numero;
};

// Establishment 1's account with the bank (empty when it has none: the
// screen then refuses for want of the agency).
Conta ContaDoConvenio(int empresa, int codigoBanco) {
  auto ds = pl::ExecutarSQL(
      "SELECT NUMEROAGENCIA, NUMEROCONTA FROM ESTABAGENCIA WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = 1 "
      "AND CODIGOBANCO = :B ORDER BY NUMEROAGENCIA, NUMEROCONTA",
      pl::VarArrayOf({empresa, codigoBanco}));
  if (ds->Eof()) return {};
  return {ds->Fields(0)->AsString(), ds->Fields(1)->AsString()};
}

// The company's monthly period (calculation type 1) of the competence of
// the date, and its payment date; an empty code when it has none (the
// screen then refuses for want of it).
struct Periodo {
  std::string Codigo;
  pl::TDateTime DataPgto = 0;
};
Periodo PeriodoMensal(int empresa, const std::string& competencia) {
  pl::TDateTime data = 0;
  if (!pl::TryStrToDateTime(pl::Trim(competencia), data) || data <= 0) return {};
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO, DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = 1 "
      "AND COMPET = :C ORDER BY SEQ, CODIGOPERCALCULO",
      pl::VarArrayOf({empresa, pl::Variant::FromDate(pl::StartOfTheMonth(data))}));
  if (ds->Eof()) return {};
  return {ds->Fields(0)->AsString(), ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsDateTime()};
}

}  // namespace

TMoxMiddleManExportSalCalcAuto::TMoxMiddleManExportSalCalcAuto() = default;
TMoxMiddleManExportSalCalcAuto::~TMoxMiddleManExportSalCalcAuto() = default;

std::string TMoxMiddleManExportSalCalcAuto::SQLEmpresas() const {
  const std::string empresas = pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(GrupoProcessamento), 0),
                                                        pl::Trim(CodigoEmpresa), true);
  std::string sql =
      "SELECT EMP.CODIGOEMPRESA, EST.INSCRFEDERAL, EMP.NOMEEMPRESA, EST.APELIDOESTAB, EST.CODIGOESTAB "
      "FROM EMPRESA EMP JOIN ESTAB EST ON EST.CODIGOEMPRESA = EMP.CODIGOEMPRESA WHERE 1 = 1 " +
      pl::FilterInterval("EMP.CODIGOEMPRESA", empresas);
  if (GerarSepFilial == "0") sql += " AND EST.CODIGOESTAB = 1";
  return sql + " ORDER BY 1, 5";
}

void TMoxMiddleManExportSalCalcAuto::ExecutarExportacao() {
  pl::TnAviso aviso(MsgTreeLista);
  aviso.AddTituloMensagem("Geração de Exportação de Salários", pl::ntMsgConfirmacao);
  try {
    pl::TnModoSaver semConversao(pl::TnModo::PodeOnSQLConverte, false);
    FCurEmpresas = pl::ExecutarSQL(SQLEmpresas());
  } catch (const std::exception&) {
    FCurEmpresas.reset();
    aviso.AddErro("Erro ao carregar cursor");
  }
  pl::TnMoxCalcAutoEtapaEmp& controle = pl::ControleCalcAutoEtapaEmp();
  controle.AtualizarStatusEtapaConfigTodasEmp(pl::tGeracaoExportSal, pl::tsecaProcessando, "");
  if (FCurEmpresas) {
    for (FCurEmpresas->First(); !FCurEmpresas->Eof(); FCurEmpresas->Next()) {
      const int empresa = FCurEmpresas->FieldByName("CODIGOEMPRESA")->AsInteger();
      const std::string estab = FCurEmpresas->FieldByName("CODIGOESTAB")->AsString();
      // A screen that cannot be created stops the step (and the run).
      pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPExportSal");
      try {
        auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
        if (!tela) throw pl::Exception("A classe TnmoxDPExportSal não é uma tela de parâmetros.");
        tela->CriarForm();
        tela->SetExecucaoHost(false);
        tela->SetMsgTreeExibir(true);
        tela->SetMsgTreeLista(MsgTreeLista);
        auto valor = [tela](const char* alias, const std::string& v) { tela->SetControlValues(alias, v); };
        valor("CodigoEmpresa", pl::IntToStr(empresa));
        valor("CodigoEstab", "1");
        for (const char* a :
             {"CodigoOutEmpEmp", "AgenciaOutraEmpresa", "NumeroContaOutraEmpresa", "AgenciaFunc"})
          valor(a, "");
        valor("PastaArq", PastaArq);
        int banco = 0;
        if (!pl::TryStrToInt(pl::Trim(Banco), banco))
          throw pl::Exception("'" + Banco + "' não é um número inteiro válido");
        if (banco < 10000) valor("CodigoBanco", Banco);
        valor("Banco", Banco);
        // The paying account: the company's agreement with the bank of the
        // layout (the first by agency and account when it has several); the
        // file sequence left empty, so the screen proposes the stored one + 1.
        const Conta conta = ContaDoConvenio(empresa, CodigoBancoDoLeiaute(banco));
        valor("AgenciaEmpresa", conta.Agencia);
        valor("NumeroConta1", conta.Numero);
        valor("NumeroSeqArq", "");
        valor("pExportHolerit", ExportHolerit);
        valor("pTipoEventoOutros", TipoEventoOutros);
        valor("SalarioProfessor", SalarioProfessor);
        valor("pDetPlanoSaude", DetPlanoSaude);
        valor("TipoOperacao", TipoOperacao);
        valor("QualBanco", QualBanco);
        valor("IgnoraBanco", IgnoraBanco);
        valor("PensaoJud", PensaoJud);
        valor("pTipoContaExp", TipoConta);
        valor("DataGerac", pl::FormatDateTime("dd/mm/yyyy", pl::DateOf(pl::Now())));
        valor("DataPgto", DataPgto);
        valor("pDataDisponivel", DataPgto);
        // The salaries of the run's competence: the company's monthly period,
        // and a payment window that reaches its payment date (usually in the
        // month after the competence).
        const Periodo periodo = PeriodoMensal(empresa, DataInicial);
        std::string dataFinal = DataFinal;
        pl::TDateTime fim = 0;
        if (periodo.DataPgto > 0 && (!pl::TryStrToDateTime(pl::Trim(DataFinal), fim) || fim < periodo.DataPgto))
          dataFinal = pl::FormatDateTime("dd/mm/yyyy", periodo.DataPgto);
        valor("DataInicial", DataInicial);
        valor("DataFinal", dataFinal);
        valor("pValorLiqDe", ValorLiqDe);
        valor("pValorLiqAte", ValorLiqAte);
        valor("pImprimirRel", ImprimirRel);
        valor("GerarVlr", "1");
        valor("CodigoPerCalc", periodo.Codigo);
        valor("pEmpresasGerar", pl::IntToStr(empresa));
        valor("Funcs", "1..");
        for (const char* a : {"Organs", "CodigoOutEmp", "CodigoSind", "CodigoTipoContr", "Tercs", "RPAs"})
          valor(a, "");
        valor("Estabs", GerarSepFilial != "0" ? estab : "1..");
        tela->Executar();
      } catch (const std::exception& e) {
        controle.AtualizarStatusEtapaConfig(empresa, pl::tGeracaoExportSal, pl::tsecaErro, e.what());
      }
      pl::DestruirDMDefinitivo(dm);
    }
  }
  if (MsgTreeLista) aviso.Listar(*MsgTreeLista);
}

}  // namespace staffdesk
