// "IRRF Terceiros/Outras Empresas": the IRRF withheld from the payments of
// the selected companies to third parties (pTipo 1) and to other companies
// (pTipo 2) turned into federal debits with the DARF code of each payment,
// one debit per company, payment month and code. The open debits of these
// origins in the range are replaced; each company's work is one
// transaction. Run by the federal apuração and the automated calculation.
#include <cstdio>
#include <exception>
#include <set>
#include <span>
#include <string>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/ui/TipoMensagem.h"
#include "recordsdesk/taxdebits/federal/EtapaTransacao.h"
#include "recordsdesk/taxdebits/irrf/nMoxDPCalculoIRRF.h"
#include "recordsdesk/taxdebits/irrf/nMoxDPGerarDebitoIRRF.h"

using namespace pl;

namespace {

// The origin keys of the kinds run (1 third parties, 2 other companies).
std::string Origens(const std::set<int>& tipos) {
  // Both kinds give 'MOX-IRRF(TERC)', 'MOX-IRRF(OUTEMP)', ready to go inside IN (...). The set
  // must not be empty, since IN () is not valid SQL. Only fixed literals enter the text, never
  // parameter values.
  std::string r;
  for (int t : tipos) r += std::string(r.empty() ? "" : ", ") + (t == 2 ? "'MOX-IRRF(OUTEMP)'" : "'MOX-IRRF(TERC)'");
  return r;
}

// Removes the company's open debits of the kinds run in the range, and the
// gathering marks that pointed at them.
void LimparDebitosAbertos(int empresa, TDateTime inicio, TDateTime fim, const std::set<int>& tipos) {
  const std::string origens = Origens(tipos);
  const Variant v = VarArrayOf({empresa, Variant::FromDate(inicio), Variant::FromDate(fim)});
  // The keys must be read before the DELETE, as they are needed to find the marks. This query and
  // the DELETE have to keep the same conditions, or marks would stay on removed debits or vanish
  // from kept ones.
  auto abertos = ExecutarSQL(
      "SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E AND SITUACAODEBITO = 1"
      " AND DATALCTOCTR BETWEEN :I AND :F AND CHAVEORIGEM IN (" +
          origens + ")",
      v);
  // CHAVEACUM holds company and debit key joined by a bar, so debit 345 of company 12 is looked up
  // as 12|345. The marked rows themselves stay; they just lose the mark.
  for (abertos->First(); !abertos->Eof(); abertos->Next())
    ExecutarSQLDireto("UPDATE DEBITOFEDERAL SET CHAVEACUM = NULL WHERE CODIGOEMPRESA = :E AND CHAVEACUM = :K",
                      VarArrayOf({empresa, std::to_string(empresa) + "|" + abertos->Fields(0)->AsString()}));
  ExecutarSQLDireto(
      "DELETE FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E AND SITUACAODEBITO = 1 AND DATALCTOCTR BETWEEN :I AND :F"
      " AND CHAVEORIGEM IN (" +
          origens + ")",
      v);
}

std::string Moeda(double v) { return "R$ " + FormatFloat("#,##0.00", v); }

}  // namespace

// Validates its parameters at the start of Executar, then reuses one TnMoxDPGerarDebitoIRRFTerc
// for all companies, kinds and periods. Bad parameters raise an error before any debit is touched,
// while a failure in one company is reported and the next one follows.
class TnMoxDPCalculoIRRFTercOutEmp : public TnDMDovodOroza {
 public:
  std::span<const ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // Each company's clean-up and debits run in a transaction of their own.
    FNaoCriarTrans = true;
    SetMsgTreeExibir(true);
  }
  void Executar() override;

 private:
  static const ParamItemDef Form[];
};

// pFormaGeracaoTerceiro accepts only 1 or blank, and pTipo takes a list separated by semicolons;
// Executar rejects other values.
const ParamItemDef TnMoxDPCalculoIRRFTercOutEmp::Form[] = {
    {.Alias = "pFiltroData",
     .Caption = "Filtrar",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Competência=1;Data Pagamento=2",
     .Value = "1"},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pTipo", .Caption = "Tipo", .Hint = "1 Terceiros, 2 Outras Empresas (separados por ;)", .Value = "1;2"},
    {.Alias = "pImprimirRel", .Caption = "Imprimir DARF", .Dicionario = "DicSimNao", .Value = "0"},
    {.Alias = "pFormaGeracaoTerceiro", .Caption = "Forma Geração", .Hint = "1 por Empresa", .Value = "1"},
    {.Alias = "pImprimirCompet", .Caption = "Imprimir Competência", .Dicionario = "DicSimNao", .Value = "0"},
    {.Alias = "pCodigoGrupoProc", .Dicionario = "CODIGOGRUPOPROC"},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true},
};

std::span<const ParamItemDef> TnMoxDPCalculoIRRFTercOutEmp::FormParams() const { return Form; }

void TnMoxDPCalculoIRRFTercOutEmp::Executar() {
  TnDMDovodOroza::Executar();
  // Turns an empty or unreadable date into 0, which the check below refuses with one message for
  // all these cases.
  auto data = [&](const char* alias) {
    try {
      return Trim(Param(alias)).empty() ? TDateTime(0) : DateOf(Item(alias).AsDate());
    } catch (const std::exception&) {
      return TDateTime(0);
    }
  };
  const TDateTime inicio = data("pDataInicial"), fim = data("pDataFinal");
  if (inicio == 0 || fim == 0 || fim < inicio)
    throw Exception("IRRF Terceiros/Outras Empresas: informe a data inicial e a data final (a final não antes da "
                    "inicial).");
  // Blank or non-numeric text falls back to 1, while another number, such as 3, is refused.
  const int filtro = StrToIntDef(Trim(Param("pFiltroData")), 1);
  if (filtro != 1 && filtro != 2)
    throw Exception("IRRF Terceiros/Outras Empresas: filtro \"" + Trim(Param("pFiltroData")) +
                    "\" inválido (1 competência, 2 data de pagamento).");
  const std::string forma = Trim(Param("pFormaGeracaoTerceiro"));
  if (!forma.empty() && forma != "1")
    throw Exception("IRRF Terceiros/Outras Empresas: forma de geração \"" + forma +
                    "\" não disponível; os débitos são gerados por empresa (1).");
  // The set drops duplicates and sorts, so "2;1;1" runs kind 1 once and then kind 2. A blank
  // parameter means both kinds.
  std::set<int> tipos;
  for (const std::string& t : StrToStrArray(Trim(Param("pTipo")).empty() ? "1;2" : Trim(Param("pTipo")))) {
    const int n = StrToIntDef(Trim(t), 0);
    if (n != 1 && n != 2)
      throw Exception("IRRF Terceiros/Outras Empresas: tipo \"" + Trim(t) +
                      "\" inválido (1 terceiros, 2 outras empresas).");
    tipos.insert(n);
  }
  std::string empresasFiltro =
      EmpresasGrupoCalculo(StrToIntDef(Trim(Param("pCodigoGrupoProc")), 0), Trim(Param("pCodigoEmpresa")), true);
  // The alias E must match the company query below. An empty selection adds no condition, so the
  // query then takes every company that has an establishment.
  if (!empresasFiltro.empty()) empresasFiltro = FilterInterval("E.CODIGOEMPRESA", empresasFiltro);

  TnMoxCalcAutoEtapaEmp& etapas = ControleCalcAutoEtapaEmp();
  // The same step that the payroll IRRF calculation reports to, so both write one status per
  // company; the end of the loop takes this into account.
  const auto etapa = static_cast<TnEtapaCalcAuto>(tCalculoIRRF);
  const TnNoMsg raiz = MsgTree(ntMsgConfirmacao, "Geração IRRF Terceiros/Outras Empresas");
  // Each company at its first establishment.
  auto empresas = ExecutarSQL(
      "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, MIN(S.CODIGOESTAB) FROM EMPRESA E"
      " JOIN ESTAB S ON S.CODIGOEMPRESA = E.CODIGOEMPRESA WHERE 1=1 " +
      empresasFiltro + " GROUP BY E.CODIGOEMPRESA, E.NOMEEMPRESA ORDER BY E.CODIGOEMPRESA");
  // Returns before the generator is created, so there is nothing to destroy on this path.
  if (empresas->IsEmpty()) {
    MsgTree(ntMsgErro, "Nenhuma empresa encontrada para geração de IRRF de terceiros e outras empresas.", raiz);
    return;
  }
  // Uses the same cuts as the payroll calculation. The date check above guarantees at least one
  // period.
  const auto periodos = TnMoxDPCalculoIRRF::Periodos(inicio, fim);
  TnComponent* c = CriarDMNovo("TnMoxDPGerarDebitoIRRFTerc");
  auto* gerador = dynamic_cast<TnMoxDPGerarDebitoIRRFTerc*>(c);
  try {
    // Thrown inside the try so that the handler at the end still destroys the component whose type
    // did not fit.
    if (gerador == nullptr)
      throw Exception("A classe TnMoxDPGerarDebitoIRRFTerc não é um gerador de débitos IRRF.");
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
      const int empresa = empresas->Fields(0)->AsInteger();
      const int estab = empresas->Fields(2)->AsInteger();
      // Companies whose step may not proceed are skipped before the clean-up, so their existing
      // debits stay as they are.
      if (!etapas.PodeIrProximaEtapaCalcAuto(empresa, etapa)) continue;
      char cod[16];
      std::snprintf(cod, sizeof cod, "%04d", empresa);
      const TnNoMsg no = MsgTree(ntMsgConfirmacao, std::string(cod) + " - " + empresas->Fields(1)->AsString(), raiz);
      gerador->SetEmpItem(no);
      gerador->SetMsgTreeLista(GetMsgTreeLista());
      // Stays empty on success; its text decides below between the error report and the summary.
      std::string erro;
      // Indexed directly by kind, 1 or 2, which is why the array has three slots. It is declared
      // inside the loop, so the counts start from zero for each company.
      struct TResumo {
        int debitos = 0, semCodigo = 0;
        double total = 0;
      } resumo[3];
      try {
        // A save point under the apuração's transaction: a company that fails
        // undoes only its own debits.
        TEtapaTransacao trans;
        // Inside the transaction on purpose: if the generator fails later, the removal is undone
        // as well and the company keeps its previous debits.
        LimparDebitosAbertos(empresa, inicio, fim, tipos);
        gerador->SetControlValues("pCodigoEmpresa", std::to_string(empresa));
        gerador->SetControlValues("pCodigoEstab", std::to_string(estab));
        gerador->SetControlValues("pFiltroData", std::to_string(filtro));
        // The generator keeps its parameters between calls, so each loop level sets only what
        // changes at that level. Two kinds over three months make six runs for the company.
        for (int tipo : tipos) {
          gerador->SetControlValues("pTipo", std::to_string(tipo));
          for (const auto& [ini, fimPeriodo] : periodos) {
            gerador->SetControlValues("pDataInicial", FormatDateTime("dd/mm/yyyy", ini));
            gerador->SetControlValues("pDataFinal", FormatDateTime("dd/mm/yyyy", fimPeriodo));
            gerador->Executar();
            // The count and the data set are read after each run, before the next one reuses the
            // generator, and are added up over all periods of the kind.
            resumo[tipo].semCodigo += gerador->GetSemCodigo();
            TnClientDataSet& d = *gerador->cdsDebito;
            for (d.First(); !d.Eof(); d.Next()) {
              ++resumo[tipo].debitos;
              resumo[tipo].total += d.FieldByName("ValorDebito")->AsFloat();
            }
          }
        }
        // Reached only when all kinds and periods have run, so a company's debits are kept as a
        // whole or not at all.
        trans.Confirmar();
      } catch (const EAbort&) {
        // An abort is not treated as a company error: it goes to the outer handler and stops the
        // remaining companies too.
        throw;
      } catch (const std::exception& e) {
        erro = e.what();
      }
      if (!erro.empty()) {
        MsgTree(ntMsgErro, "Débitos não gravados: " + erro, no);
        SetarIconErro(no);
        etapas.AtualizarStatusEtapaConfig(empresa, etapa, tsecaErro, erro);
        // Skips the summary, whose counts may already include debits that were undone with the
        // transaction.
        continue;
      }
      int semCodigo = 0;
      for (int tipo : tipos) {
        const std::string nome = tipo == 2 ? "IRRF Outras Empresas: " : "IRRF Terceiros: ";
        semCodigo += resumo[tipo].semCodigo;
        if (resumo[tipo].debitos == 0)
          MsgTree(ntMsgInformacao, nome + "nenhum débito gravado (nenhum IRRF retido com código de recolhimento no "
                                          "período).",
                  no);
        else
          MsgTree(ntMsgConfirmacao,
                  nome + std::to_string(resumo[tipo].debitos) + " débito(s) gravado(s), total " +
                      Moeda(resumo[tipo].total) + ".",
                  no);
      }
      // Payments without a collection code mark the step as failed even though the debits
      // generated are already confirmed and stay recorded.
      if (semCodigo > 0) {
        SetarIconErro(no);
        etapas.AtualizarStatusEtapaConfig(empresa, etapa, tsecaErro,
                                          std::to_string(semCodigo) +
                                              " pagamento(s) com IRRF sem código de recolhimento.");
      } else {
        // An earlier warning or error on this step is kept, so a successful run here does not hide
        // a problem reported by another calculation that shares it.
        const TnStatusEtapaCalcAuto s = etapas.PegarStatusEtapa(empresa, etapa);
        if (s != tsecaConcluidoAdvertencia && s != tsecaErro)
          etapas.AtualizarStatusEtapaConfig(empresa, etapa, tsecaConcluido, "");
      }
    }
  } catch (...) {
    // Handles aborts and errors outside the per-company handling, such as a failed cast; the
    // generator is destroyed before the error goes on to the caller.
    DestruirDMDefinitivo(c);
    throw;
  }
  DestruirDMDefinitivo(c);
}

// Registers the class so that it can be created by its name, as CriarDMNovo does here with the
// generator.
PL_REGISTER_CLASS(TnMoxDPCalculoIRRFTercOutEmp);
