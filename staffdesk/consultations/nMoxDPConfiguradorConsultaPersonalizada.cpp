// "Gerador de Consultas": the payroll's custom-consultation designer. The
// designer form is the suite's (outside); without a window the screen lists
// what it would offer: the payroll registration tables by group, kind,
// caption and table, and the payroll functions of the formula editor.
#include <span>
#include <string>
#include <vector>

#include "platform/brand/MathParser.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "staffdesk/consultations/nMoxConsultaPersonalizadaFuncoes.h"

namespace staffdesk {

namespace {

// The action kind that ties saved consultations to the payroll's runner.
constexpr int kTipoAcaoConsultaPersonalizada = 14;

// One row of the table list, filled by position. Rows may stop early: {"TnMoxDMDependente",
// kConfig} keeps an empty Caption and Tabela and the kind "Cadastro". A row that sets Tipo, the
// fifth value, must still write "" for Tabela before it, as the health plan rows do.
struct TnTabela {
  const char* Classe;
  const char* Grupo;
  const char* Caption = "";
  const char* Tabela = "";
  const char* Tipo = "Cadastro";
};

// Rows belong to the same group by equal text alone, so the three longest groups share one
// constant each.
const char* const kConfig = "Configurações/Cadastros";
const char* const kHist = "Históricos";
const char* const kCalc = "Cálculos";

}  // namespace

// Holds two in-memory datasets, the tables and the formula functions, plus the parser that is set
// up along with the latter. The constructor gives the datasets their structure, DepoisConfigurar
// fills them and hands their addresses to the panel. They are members of this object, so it has to
// live as long as the panel uses them.
class TnMoxDPConfiguradorConsultaPersonalizada : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    // The doubled backslash puts one backslash in the text; a single one would turn \001 into an
    // octal escape, that is, one control character.
    a.Category = "Consultas\\001 Consultas Personalizadas";
    a.SetCaption("Gerador de Consultas");
    a.MenuIndex = 0;
  }

  TnMoxDPConfiguradorConsultaPersonalizada() {
    using namespace pl;
    // The fields must exist before CreateDataSet, and their names must stay the ones
    // AdicionarTabelas looks up when it writes the rows.
    for (const char* c : {"Classe", "Grupo", "Tipo", "Caption", "Tabela"}) FTabelas.AddField(c, ftString, 100);
    FTabelas.CreateDataSet();
    FFormulas.AddField("Caption", ftString, 100);
    FFormulas.AddField("Nome", ftString, 100);
    FFormulas.CreateDataSet();
  }

  void AntesConfigurar(pl::TnFrmVisual& form) override {
    pl::TnDMDovodOroza::AntesConfigurar(form);
    // The builder class is named by text, which the compiler does not check: a renamed class has
    // to be changed here by hand.
    FClasseConstrutor = "TnMoxConstrutorConsultaPersonalizada";
  }
  // Both lists are filled before the panel receives them, so whoever finds them there sees
  // complete rows. The base class's step runs ahead of all this.
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    pl::TnDMDovodOroza::DepoisConfigurar(form);
    AdicionarTabelas();
    OnConfigurarFormulas(FFormulas, FParser);
    npqDovodOroza->AddDataSet("Tabelas", &FTabelas);
    npqDovodOroza->AddDataSet("Formulas", &FFormulas);
  }
  // The designer accepts the payroll functions' names in formulas.
  bool OnCheckIsFormulaName(std::string_view nome) const {
    // Asks the same instance that fills the formula list, so the names offered and the names
    // accepted come from one source.
    return InstanciaConsultaPersonalizadaFuncoes().IsFunctionName(nome);
  }
  // Dataset and parser go on by reference: what the function catalogue adds lands in the caller's
  // own objects.
  void OnConfigurarFormulas(pl::TnClientDataSet& cdsFuncoes, pl::TnMathParser& parser) {
    InstanciaConsultaPersonalizadaFuncoes().OnConfigurarFormulas(cdsFuncoes, parser);
  }

  // Stays 0 until AdicionarTabelas sets it, during DepoisConfigurar.
  int FTipoAcao = 0;
  std::string FClasseConstrutor;

 private:
  // Rebuilds the whole list. Emptying the dataset first keeps a second configuration from doubling
  // the rows.
  void AdicionarTabelas() {
    FTipoAcao = kTipoAcaoConsultaPersonalizada;
    FTabelas.EmptyDataSet();
    // Both settings must be on for the older vacation provision. With the first on and the second
    // off, antiga is false and the tables "Em Dias" are listed instead.
    const bool antiga = pl::nConfig().GetUsarProvisaoFeriasAntiga() && pl::nConfig().GetContabilizaProvisaoFeriasAntiga();
    std::vector<TnTabela> t = {
        {"TnMoxDMCfgEmpresaMox", kConfig},
        {"TnMoxDMCfgEstabMox", kConfig},
        {"TnMoxDMOrganograma", kConfig},
        {"TnMoxDMCfgEmpresaMoxOpcao", kConfig, "Porte"},
        {"TnMoxDMINSSReceita", kConfig, "Receitas Desoneração"},
        {"TnMoxDMGPSRECEITASIMPLES", kConfig, "Receitas Concomitante"},
        {"TnMoxDMGPS", kConfig, "GPS"},
        {"TnMoxDMFuncPessoa", kConfig, "Funcionário"},
        {"TnMoxDMFuncContrato", kConfig, "Contrato"},
        {"TnMoxDMFuncCompl", kConfig, "Funcionário Complementar"},
        {"TnMoxDMDependente", kConfig},
        {"TnMoxDMPensaoJud", kConfig},
        {"TnKivDCEstab", kConfig, "Empresa"},
        {"TnArqDCTipoLogradouro", kConfig, "Logradouro"},
        {"TnKivDCMunicipio", kConfig, "Município"},
        {"TnKivDMBanco", kConfig, "Banco"},
        {"TnKivDMAgencia", kConfig, "Agências Bancárias"},
        {"TnMoxDMCargo", kConfig, "Cargos"},
        {"TnMoxDMEscala", kConfig, "Escalas"},
        {"TnKivDMImposto", kConfig, "Impostos"},
        {"TnMoxDMCausaDemissao", kConfig, "Causa de Demissão"},
        {"TnMoxDMSituacao", kConfig, "Situação"},
        {"TnMoxDMTipoContrato", kConfig, "Tipos de Contratos"},
        {"TnCtbDMCentroCusto", kConfig, "Centro de Custos"},
        {"TnMoxDMMotivo", kConfig, "Motivos Alterações"},
        {"TnMoxDMExameMedico", kConfig, "Exames Médicos"},
        {"TnMoxDMQualificacao", kConfig, "Qualificações"},
        {"TnMoxDMEstabilidade", kConfig, "Estabilidades"},
        {"TnMoxDMPeriodoCalculo", kConfig, "Período de Cálculo"},
        {"TnMoxDMEvento", kConfig, "Eventos"},
        {"TnMoxDMProfTipoAula", kConfig, "Hora Aula"},
        {"TnMoxDMSindicato", "Sindicatos", "Sindicatos"},
        {"TnMoxDMSindConvencao", "Sindicatos", "Convenções"},
        {"TnMoxDMSindContrib", "Sindicatos", "Sindicais"},
        {"TnMoxDMFuncEscala", kHist, "Escala"},
        {"TnMoxDMFuncCargo", kHist, "Cargo"},
        {"TnMoxDMFuncSindicato", kHist, "Sindicato"},
        {"TnMoxDMFuncSalario", kHist, "Salário"},
        {"TnMoxDMFuncAdicional", kHist, "Adicionais"},
        {"TnMoxDMFuncQualif", kHist, "Qualificação"},
        {"TnMoxDMFuncEstabil", kHist, "Estabilidade"},
        {"TnMoxDMFuncExameMed", kHist, "Exames Médico"},
        {"TnMoxDMFuncLocalCtb", kHist, "Local Contábil"},
        {"TnMoxDMFuncAnuidade", kHist, "Anuidades"},
        {"TnMoxDMFuncSeguro", kHist, "Seguro"},
        {"TnMoxDMPeriodoAquis", kHist, "Período Aquisitivo"},
        {"TnMoxDMFuncPlanoSaude", kHist, "Plano de Saúde - Titular", "", "Plano Saúde Titular"},
        {"TnMoxDMFuncPlanoSaudeDepend", kHist, "Plano de Saúde - Dependentes", "", "Plano Saúde Dependente"},
        {"TnMoxDMFuncPlanoSaudeDespesa", kHist, "Plano de Saúde - Despesas Variáveis", "", "Plano Saúde Despesa"},
        {"TnMoxDMFuncRateioDet", kHist, "Centro de Custo", "FUNCRATEIO"},
        {"TnMoxDMFuncLocal", kHist},
        {"TnMoxDMFuncOutraEmp", kHist},
        {"TnMoxDMFuncContratoProf", kHist, "Contratos Professores"},
        {"TnMoxDMAfastamento", kHist, "Afastamento"},
        {"TnMoxDMFuncCTPS", kHist},
        {"TnMoxDMReciboFerias", kCalc, "Férias"},
        {"TnMoxDMFeriasEvento", kCalc, "Férias - Evento"},
        {"TnMoxDMRescisao", kCalc, "Rescisões"},
        {"TnMoxDMRescisaoEvento", kCalc, "Rescisões - Evento"},
        {"TnMoxDMQtdeVTransp", kCalc, "Vale Transporte"},
        {"TnMoxDMQtdeVTranspDet", kCalc, "Vale Transporte - Detalhe"},
        {"TnMoxDMFuncPerCalculo", kCalc, "Folha Mensal e 13º"},
        {"TnMoxDMCalculoEvento", kCalc, "Folha Mensal e 13º - Evento"},
        {"TnMoxDMCalculoRateio", kCalc, "Folha Rateada Mensal e 13º"},
    };
    // Exactly one of the two pairs is added. It is pushed here, between the two fixed lists, so
    // that the vacation provision follows the payroll calculations and precedes "Provisão 13º".
    if (antiga) {
      t.push_back({"TnMoxDMProvisaoFerias", kCalc, "Provisão de Férias"});
      t.push_back({"TnMoxDMProvisaoFerRat", kCalc, "Provisão Rateada de Férias"});
    } else {
      t.push_back({"TnMoxDMProvisaoFeriasEmDias", kCalc, "Provisão de Férias Em Dias"});
      t.push_back({"TnMoxDMProvisaoFeriasEmDiasRateio", kCalc, "Provisão de Férias Em Dias Rateio"});
    }
    // The table name does not identify a row: DEBITOSINDICAL stands in three of them, told apart
    // by Classe and Caption.
    const std::vector<TnTabela> resto = {
        {"TnMoxDMProvisao13", kCalc, "Provisão 13º"},
        {"TnMoxDMProvisao13Rat", kCalc, "Provisão Rateada 13º"},
        {"TnMoxDMVale", kCalc, "Vales"},
        {"TnMoxDMValeParcela", kCalc, "Vales - Parcela"},
        {"TnMoxDMCalculoPensao", kCalc, "Pensão"},
        {"TnMoxDMCalculoFuncPlanoSaude", kCalc, "Planos de Saúde"},
        {"TnMoxDMGRCS", kCalc, "Sindicais"},
        {"TnMoxDMImpostoCalculo", kCalc, "Imposto"},
        {"TnMoxDMIRRFFolha", kCalc},
        {"TnMoxDMCalculoProf", kCalc, "Folha Mensal e 13º - Professor"},
        {"TnMoxDMEventoVariavel", kCalc, "Evento Variável"},
        {"TnCtrDMDebitoGPSEmpresa", "Débitos de Impostos", "INSS", "DEBITOGPS"},
        {"TnCtrDMDebitoFGTS", "Débitos de Impostos", "FGTS"},
        {"TnCtrDMDebitoSindicalEmpresa", "Débitos de Impostos", "SINDICAIS - Empresa", "DEBITOSINDICAL"},
        {"TnCtrDMDebitoSindicalFunc", "Débitos de Impostos", "SINDICAIS - Funcionário", "DEBITOSINDICAL"},
        {"TnCtrDMDebitoSindicalTerc", "Débitos de Impostos", "SINDICAIS - Terceiros", "DEBITOSINDICAL"},
        {"TnCtrDMDebitoFolha", "Controle de Recibos", "Débitos Folha de Pagamento"},
        {"TnCtrDMCreditoFolha", "Controle de Recibos", "Créditos Folha de Pagamento"},
        {"TnMoxDMProgFerias", "Programações", "Férias programadas"},
        {"TnMoxDMFUNCAVISOPREVIO", "Programações", "Aviso Prévio"},
        {"TnMoxDMTerceiro", "Outros", "Terceiros"},
        {"TnMoxDMTerceiroBanco", "Outros", "Terceiros - Banco"},
        {"TnMoxDMTerceiroPgto", "Outros", "Pagamentos Terceiros"},
        {"TnMoxDMOutraEmpresa", "Outros", "Outras Empresas"},
        {"TnMoxDMOutraEmpEmp", "Outros"},
        {"TnMoxDMOutraEmpresaAgenciaBanco", "Outros", "Outras Empresas - Agência"},
        {"TnMoxDMRecebimento", "Outros", "Notas Emitidas Outras Empresas"},
    };
    t.insert(t.end(), resto.begin(), resto.end());
    // Rows are appended in list order. For example, TnMoxDMFuncRateioDet is stored with the group
    // "Históricos", the kind "Cadastro", the caption "Centro de Custo" and the table "FUNCRATEIO";
    // values left out of a row are written as empty text.
    for (const TnTabela& e : t) {
      FTabelas.Append();
      FTabelas.FieldByName("Classe")->SetAsString(e.Classe);
      FTabelas.FieldByName("Grupo")->SetAsString(e.Grupo);
      FTabelas.FieldByName("Tipo")->SetAsString(e.Tipo);
      FTabelas.FieldByName("Caption")->SetAsString(e.Caption);
      FTabelas.FieldByName("Tabela")->SetAsString(e.Tabela);
      FTabelas.Post();
    }
    // Appending leaves the cursor at the last row; this brings it back for a reader that starts
    // from the current record.
    FTabelas.First();
  }

  pl::TnClientDataSet FTabelas{"Tabelas"};
  pl::TnClientDataSet FFormulas{"Formulas"};
  // Filled together with FFormulas by OnConfigurarFormulas, so the listed functions and the parser
  // are set up in one call.
  pl::TnMathParser FParser;
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConfiguradorConsultaPersonalizada);
