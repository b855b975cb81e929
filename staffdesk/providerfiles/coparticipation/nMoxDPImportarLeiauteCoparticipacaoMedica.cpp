/*
 * Reads a file of co-participation expenses, lists the accepted lines in a grid and writes the
 * chosen ones to the database. Executar loads the percentages and the company's people and plans
 * into memory, turns a variable-layout file into the standard one when needed, and passes it to
 * LerLinhas. There ValidarLinha leaves the current line in the F members, DeveIncluirLinha
 * compares it with the stored expenses, and AdicionarDespesa computes the split and adds a row to
 * FLista. GravarDespesas later merges those rows, deletes what they replace and inserts the result
 * in one transaction. The F members hold one line at a time, so these calls must keep their order.
 */
#include "staffdesk/providerfiles/coparticipation/nMoxDPImportarLeiauteCoparticipacaoMedica.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <filesystem>

#include "platform/brand/BuscasCPF.h"
#include "platform/brand/FormatDocumentos.h"
#include "platform/core/Cp1252.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PastaTemporaria.h"
#include "staffdesk/providerfiles/coparticipation/LeiauteVariavel.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"

namespace {

// The operator and the layout file go with format 2: the expressions require and enable them there
// and clear them for format 1. The numbers in the combo texts are what Executar reads and casts,
// so they must stay in step with the values tested in the code.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pFormatoArquivo",
     .Caption = "Formato Arquivo",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Padrão=1;Variável=2;",
     .Requerid = true},
    {.Alias = "pTipoDespesa",
     .Caption = "Tipo de Despesa",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Adesão=1;Mensalidade=2;Outros=3",
     .Requerid = true},
    {.Alias = "pAcaoRegistroExistente",
     .Caption = "Quando Encontrar Lançamento",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Substituir=1;Ignorar=2;Somar=3;Substituir - Avaliar Tipo de Despesa=4;Ignorar - Avaliar "
                       "Tipo de Despesa=5;Somar - Avaliar Tipo de Despesa=6",
     .Hint = "1 - Substituir pelo Lançamento do arquivo. 2 - Manter o lançamento já cadastrado. 3 - Somar os dois",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pOperadora",
     .Caption = "Operadora",
     .Hint = "",
     .Tipo = pl::TnTipoValor::Inteiro,
     .ExprRequired = "IGUAL (PFORMATOARQUIVO, 2)",
     .ExprEnabled = "IGUAL (PFORMATOARQUIVO, 2)",
     .ExprClear = "IGUAL (PFORMATOARQUIVO, 1)"},
    {.Alias = "pArquivoVariavel",
     .Caption = "Leiaute",
     .Dicionario = "DICARQUIVOABRIR",
     .ExprRequired = "IGUAL (PFORMATOARQUIVO, 2)",
     .ExprEnabled = "IGUAL (PFORMATOARQUIVO, 2)",
     .ExprClear = "IGUAL (PFORMATOARQUIVO, 1)"},
    {.Alias = "pArquivo", .Caption = "Arquivo", .Dicionario = "DICARQUIVOABRIR", .Requerid = true},
};

// "03/2025" or a full date: the first day of the month.
pl::TDateTime Competencia(const std::string& texto) {
  // Whatever the day, the result is the first of the month: "15/03/2025" gives 01/03/2025, and
  // "03/2025" is retried as "01/03/2025". An empty text gives 0, and a text that fails both
  // attempts throws.
  const std::string t = pl::Trim(texto);
  if (t.empty()) return 0;
  pl::TDateTime d = 0;
  if (!pl::TryStrToDateTime(t, d) && !pl::TryStrToDateTime("01/" + t, d))
    throw pl::Exception("Competência inválida: " + t + ".");
  int a = 0, m = 0, dia = 0;
  pl::DecodeDate(d, a, m, dia);
  return pl::EncodeDate(a, m, 1);
}

// Takes the first day of the next month minus one day, which handles leap years without a table:
// February 2024 gives 01/03/2024 - 1 = 29/02/2024. December has to step into January of the next
// year.
pl::TDateTime UltimoDiaDoMes(pl::TDateTime d) {
  int a = 0, m = 0, dia = 0;
  pl::DecodeDate(d, a, m, dia);
  return m == 12 ? pl::EncodeDate(a + 1, 1, 1) - 1 : pl::EncodeDate(a, m + 1, 1) - 1;
}

// Whole days divided by the average year and cut down: born 10/06/1990, at 01/03/2025 the quotient
// is about 34.7 and the age 34. A birth date of 0 stands for an unknown one and gives age 0.
int AnosInteiros(pl::TDateTime nascimento, pl::TDateTime ate) {
  if (nascimento == 0) return 0;
  return static_cast<int>(std::trunc((std::floor(ate) - std::floor(nascimento)) / 365.25));
}

std::string Linha(int n) { return "Linha " + std::to_string(n) + ": "; }

}  // namespace

// The dataset exists from construction, but it has no columns until AntesConfigurar adds them.
TnMoxDPImportarLeiauteCoparticipacaoMedica::TnMoxDPImportarLeiauteCoparticipacaoMedica()
    : FLista(std::make_unique<pl::TnClientDataSet>()) {}
TnMoxDPImportarLeiauteCoparticipacaoMedica::~TnMoxDPImportarLeiauteCoparticipacaoMedica() = default;

void TnMoxDPImportarLeiauteCoparticipacaoMedica::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                                  const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\061 Despesas Médicas Variáveis";
  a.SetCaption("Importar Leiaute");
  a.MenuIndex = 3;
}

std::span<const pl::ParamItemDef> TnMoxDPImportarLeiauteCoparticipacaoMedica::FormParams() const { return kForm; }

// The dataset is built here because DepoisConfigurar binds the grid to it and needs its columns in
// place.
void TnMoxDPImportarLeiauteCoparticipacaoMedica::AntesConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaTab::AntesConfigurar(form);
  pl::TnClientDataSet& d = *FLista;
  d.SetName("Despesas");
  // LINHA, the line of the file, finds a row: two lines of one key are both listed.
  d.AddField("LINHA", pl::ftInteger);
  // 1 marks the row for saving and 0 leaves it out; the grid shows it as a check box.
  d.AddField("IMPORTAR", pl::ftInteger);
  d.AddField("CODIGOEMPRESA", pl::ftInteger);
  d.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  d.AddField("CODIGOOUTEMP", pl::ftInteger);
  d.AddField("DATAINICIAL", pl::ftDate);
  // Stays null for an expense of the holder; GravarDespesas reads the null back as 0.
  d.AddField("CODIGODEPEND", pl::ftInteger);
  d.AddField("VALOR", pl::ftFloat);
  d.AddField("VALOREMPRESA", pl::ftFloat);
  d.AddField("DESCRICAO", pl::ftString, 70);
  d.AddField("COMPET", pl::ftDate);
  d.AddField("TIPODESPESA", pl::ftInteger);
  d.CreateDataSet();
  // No change log is kept: GravarDespesas writes its own SQL and does not send the dataset's
  // changes.
  d.SetnLogChanges(false);
}

void TnMoxDPImportarLeiauteCoparticipacaoMedica::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "Importar Leiaute";
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  CriarTab("Relação de Despesas Médicas a Importar");
  pl::TnGradeTela& g = form.CriarGrade(FLista.get(), "Despesas");
  g.Caption = "Relação de Despesas Médicas a Importar";
  g.SetChave("LINHA");
  g.SetColunasCheckBox("IMPORTAR");
  // After a reading only the mark changes.
  g.SetColunasReadOnly("LINHA;CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOOUTEMP;DATAINICIAL;CODIGODEPEND;VALOR;VALOREMPRESA;"
                       "DESCRICAO;COMPET;TIPODESPESA");
  g.SetDicionarioColuna("TIPODESPESA", "");
  g.EstiloLinha = [](const pl::TnClientDataSet& ds, pl::TnGradeTela::TnEstilo& e) {
    if (ds.FieldByName("IMPORTAR")->AsInteger() == 1) {
      e.Fonte = "clGreen";
      e.Negrito = true;
    }
  };
  form.CriarToolButton("actSalvar", "Salvar", 8, [this] { GravarDespesas(); }, "F4");
  form.CriarToolButton("actMarcarTodas", "Marcar Todas as Despesas", 196, [this] { MarcarTodas(1); }, "Ctrl+Shift+T");
  form.CriarToolButton("actLimparSelecao", "Limpar Seleção", 196, [this] { MarcarTodas(0); }, "Ctrl+Shift+L");
  form.CriarToolButton("actInverterSelecao", "Inverter Seleção", 196, [this] { MarcarTodas(2); }, "Ctrl+Shift+I");
  // There is nothing to save before a reading, so the buttons start disabled; the guard in
  // Executar enables them outside the cloud.
  HabilitarBotoes(false);
}

void TnMoxDPImportarLeiauteCoparticipacaoMedica::HabilitarBotoes(bool v) {
  // The names must match those given to CriarToolButton; a button the form does not have is
  // skipped.
  for (const char* b : {"actSalvar", "actMarcarTodas", "actLimparSelecao", "actInverterSelecao"})
    if (pl::TnToolButton* t = GetForm().Botao(b)) t->Enabled = v;
}

void TnMoxDPImportarLeiauteCoparticipacaoMedica::MarcarTodas(int modo) {
  pl::TnClientDataSet& d = *FLista;
  for (d.First(); !d.Eof(); d.Next()) {
    d.Edit();
    pl::TField* f = d.FieldByName("IMPORTAR");
    // Mode 2 inverts the mark of the row, while modes 0 and 1 are themselves the value to store.
    f->SetValue(pl::Variant(static_cast<long long>(modo == 2 ? (f->AsInteger() == 1 ? 0 : 1) : modo)));
    d.Post();
  }
  d.First();
}

// Reads the whole company up front so that ValidarLinha answers from memory instead of querying
// for each line of the file.
void TnMoxDPImportarLeiauteCoparticipacaoMedica::CarregarCadastros() {
  // The lists are appended to and the maps filled with emplace, which keeps an existing key, so
  // leftovers of an earlier run would mix with the new data.
  FContratosPorCPF.clear();
  FNascimentoContrato.clear();
  FDependentePorCPF.clear();
  FNascimentoDependente.clear();
  FPlanoVigente.clear();
  FDependentesVigentes.clear();
  const pl::Variant empresa(static_cast<long long>(FCodigoEmpresa));
  // A plan counts when it is in force on the last day of the month. For 03/2025 that day is
  // 31/03/2025: a plan begun on 15/03 counts, one ended on 20/03 does not.
  const pl::Variant dia = pl::Variant::FromDate(UltimoDiaDoMes(FCompet));
  auto data = [](pl::TField* f) { return f->IsNull() ? 0.0 : pl::DateOf(f->AsDateTime()); };
  auto pessoas = pl::ExecutarSQL(
      "SELECT FC.CODIGOFUNCCONTR, FP.CPFFUNC, FP.DATANASC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
      "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = :PEMPRESA ORDER BY FC.CODIGOFUNCCONTR",
      empresa);
  for (pessoas->First(); !pessoas->Eof(); pessoas->Next()) {
    const int c = pessoas->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    // One person may hold several contracts in the company, so the CPF leads to a list;
    // ContratoComPlanoVigente picks among them. The birth date is kept even without a CPF.
    if (!pessoas->FieldByName("CPFFUNC")->IsNull())
      FContratosPorCPF[pessoas->FieldByName("CPFFUNC")->AsString()].push_back(c);
    FNascimentoContrato[c] = data(pessoas->FieldByName("DATANASC"));
  }
  auto deps = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, CODIGODEPEND, CPFDEPEND, DATANASC FROM DEPENDENTE WHERE CODIGOEMPRESA = :PEMPRESA "
      "ORDER BY CODIGOFUNCCONTR, CODIGODEPEND",
      empresa);
  for (deps->First(); !deps->Eof(); deps->Next()) {
    const int c = deps->FieldByName("CODIGOFUNCCONTR")->AsInteger(), d = deps->FieldByName("CODIGODEPEND")->AsInteger();
    // emplace keeps the first entry, so when a CPF is repeated within a contract the lowest
    // dependant code wins, thanks to the ORDER BY.
    if (!deps->FieldByName("CPFDEPEND")->IsNull())
      FDependentePorCPF.emplace(std::make_pair(c, deps->FieldByName("CPFDEPEND")->AsString()), d);
    FNascimentoDependente[{c, d}] = data(deps->FieldByName("DATANASC"));
  }
  // An open plan has a null DATAFINAL, which COALESCE replaces by the tested day so that it
  // passes. The descending start date matters: emplace below keeps the first row of a contract,
  // which is its latest plan.
  auto planos = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, DATAINICIAL FROM FUNCPLANOSAUDE WHERE CODIGOEMPRESA = :PEMPRESA AND :PDIA BETWEEN "
      "DATAINICIAL AND COALESCE(DATAFINAL, :PDIA) ORDER BY CODIGOFUNCCONTR, DATAINICIAL DESC",
      pl::VarArrayOf({empresa, dia}));
  for (planos->First(); !planos->Eof(); planos->Next())
    FPlanoVigente.emplace(planos->FieldByName("CODIGOFUNCCONTR")->AsInteger(), data(planos->FieldByName("DATAINICIAL")));
  // The ORDER BY is part of the contract here: the rows go into a vector that
  // DependenteComPlanoVigente searches by halves, which works only on pairs sorted by contract and
  // dependant.
  auto depPlanos = pl::ExecutarSQL(
      "SELECT DISTINCT D.CODIGOFUNCCONTR, D.CODIGODEPEND FROM FUNCPLANOSAUDE P JOIN FUNCPLANOSAUDEDEPEND D ON "
      "D.CODIGOEMPRESA = P.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND D.CODIGOOUTEMP = "
      "P.CODIGOOUTEMP AND D.DATAINICIAL = P.DATAINICIAL WHERE P.CODIGOEMPRESA = :PEMPRESA AND :PDIA BETWEEN "
      "P.DATAINICIAL AND COALESCE(P.DATAFINAL, :PDIA) ORDER BY D.CODIGOFUNCCONTR, D.CODIGODEPEND",
      pl::VarArrayOf({empresa, dia}));
  for (depPlanos->First(); !depPlanos->Eof(); depPlanos->Next())
    FDependentesVigentes.emplace_back(depPlanos->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                                      depPlanos->FieldByName("CODIGODEPEND")->AsInteger());
}

int TnMoxDPImportarLeiauteCoparticipacaoMedica::ContratoComPlanoVigente(const std::vector<int>& contratos) const {
  // The contract whose plan in force started last; any operator counts.
  int melhor = 0;
  // Starts below any stored date, so the first contract with a plan is taken. The strict
  // comparison keeps the earlier one on a tie, which is the lowest contract code since the lists
  // were filled in that order. With no plan in force the result stays 0.
  pl::TDateTime inicio = -1;
  for (int c : contratos) {
    const auto it = FPlanoVigente.find(c);
    if (it != FPlanoVigente.end() && it->second > inicio) {
      melhor = c;
      inicio = it->second;
    }
  }
  return melhor;
}

bool TnMoxDPImportarLeiauteCoparticipacaoMedica::DependenteComPlanoVigente(int contrato, int dependente) const {
  return std::binary_search(FDependentesVigentes.begin(), FDependentesVigentes.end(),
                            std::make_pair(contrato, dependente));
}

// Checks run from the cheapest to those that need the registrations, and the first failure reports
// the line and returns false. A refused line may leave some F members changed, which does no harm
// because LerLinhas skips it and an accepted line sets them all again.
bool TnMoxDPImportarLeiauteCoparticipacaoMedica::ValidarLinha(const std::vector<std::string>& campos, int n,
                                                               copart::TLinhaDespesa& l) {
  std::string erro;
  const auto lida = copart::LerLinhaDespesa(campos, FTipoImportacao == 2, n, erro);
  if (!lida) {
    MsgTree(pl::ntMsgIncosistencia, erro);
    return false;
  }
  l = *lida;
  // One zero amount is accepted; the line is refused when both are zero, as in a template line
  // nobody filled in.
  if (l.ValorEmpresa == 0 && l.Valor == 0) {
    MsgTree(pl::ntMsgIncosistencia, Linha(n) + "Valores da linha estão zerados.");
    return false;
  }
  // A negative amount would credit the employee or the company through the payroll.
  if (l.ValorEmpresa < 0 || l.Valor < 0) {
    MsgTree(pl::ntMsgIncosistencia, Linha(n) + "Valores negativos não são aceitos (VALOREMPRESA " +
                                        pl::FormatFloat("0.00", l.ValorEmpresa) + ", VALOR " +
                                        pl::FormatFloat("0.00", l.Valor) + ").");
    return false;
  }
  if (l.CodigoEmpresa != FCodigoEmpresa) {
    MsgTree(pl::ntMsgIncosistencia, Linha(n) + "Empresa do arquivo não corresponde a empresa logada.");
    return false;
  }
  // The CPF is compared as text, so it must carry the same punctuation as the stored CPFFUNC.
  const auto porCpf = FContratosPorCPF.find(l.CPFFunc);
  if (porCpf == FContratosPorCPF.end()) {
    MsgTree(pl::ntMsgIncosistencia, Linha(n) + "Funcionário não localizado.");
    return false;
  }
  const int contrato = ContratoComPlanoVigente(porCpf->second);
  if (contrato == 0) {
    MsgTree(pl::ntMsgIncosistencia,
            Linha(n) + "Não foi encontrado Plano de Saúde vigente para o Colaborador CPF: " + l.CPFFunc + ".");
    return false;
  }
  FCodigoFuncContr = contrato;
  // Operator and start date are taken from the file; the plan in force found above serves to
  // choose the contract.
  FCodigoOutEmp = static_cast<int>(l.CodigoOutEmp);
  FDataInicial = l.DataInicial;
  // An all-zero CPF is read as no dependant, so the expense belongs to the holder and
  // FCodigoDepend stays 0.
  const bool temCpfDependente = !pl::Trim(l.CPFDependente).empty() && pl::Trim(l.CPFDependente) != "000.000.000-00";
  FCodigoDepend = 0;
  if (temCpfDependente) {
    const auto dep = FDependentePorCPF.find({contrato, l.CPFDependente});
    if (dep != FDependentePorCPF.end()) FCodigoDepend = dep->second;
  }
  // A dependant's CPF that names no dependant of the contract is no holder's expense.
  if (temCpfDependente && FCodigoDepend == 0) {
    MsgTree(pl::ntMsgIncosistencia, Linha(n) + "Dependente não localizado. CPF: " + l.CPFDependente + ".");
    return false;
  }
  FValorEmpresa = l.ValorEmpresa;
  FValorFuncionario = l.Valor;
  // DeveIncluirLinha sets these two only when it sums with a stored expense. Without the reset,
  // the amounts found for one line would be added to the next.
  FValorEmpresaASomar = 0;
  FvalorFuncionarioASomar = 0;
  FDescricao = l.Descricao;
  // Ages are taken at the first day of the competence, which is what FCompet holds. The split
  // receives them to find the age band.
  FIdadeFunc = AnosInteiros(FNascimentoContrato[contrato], FCompet);
  FIdadeDepend = 0;
  // Being registered is not enough: the dependant must also be attached to a plan of this contract
  // in force at the end of the month.
  if (FCodigoDepend > 0) {
    if (!DependenteComPlanoVigente(contrato, FCodigoDepend)) {
      MsgTree(pl::ntMsgIncosistencia,
              Linha(n) + "Não foi encontrado Plano de Saúde vigente para o Dependente CPF: " + l.CPFDependente + ".");
      return false;
    }
    FIdadeDepend = AnosInteiros(FNascimentoDependente[{contrato, FCodigoDepend}], FCompet);
  }
  // 0 means the file gives no type, and TipoDespesaLinha then falls back to the one chosen on the
  // form.
  FTipoDespesaArq = FTipoImportacao == 2 ? static_cast<int>(l.TipoDespesa) : 0;
  return true;
}

// Fills the two maps of stored expenses for one operator. It waits for the first accepted line,
// because in the standard format the operator is known only from the file.
void TnMoxDPImportarLeiauteCoparticipacaoMedica::AbrirCursoresDespesa(int operadora) {
  FDespesaPorSeq.clear();
  FDespesaExistente.clear();
  const pl::Variant par =
      pl::VarArrayOf({pl::Variant(static_cast<long long>(FCodigoEmpresa)), pl::Variant(static_cast<long long>(operadora))});
  GetProgresso().SetTexto("Carregando cursor de despesas agrupadas...");
  auto seq = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, MAX(SEQ) AS SEQ FROM FUNCPLANOSAUDEDESPESA "
      "WHERE CODIGOEMPRESA = :PEMPRESA AND CODIGOOUTEMP = :POPERADORA GROUP BY CODIGOEMPRESA, CODIGOFUNCCONTR, "
      "CODIGOOUTEMP, DATAINICIAL ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL",
      par);
  // Keeps the highest sequence already used for each contract, operator and plan start;
  // ProximaSequencia counts on from it.
  for (seq->First(); !seq->Eof(); seq->Next())
    FDespesaPorSeq[{static_cast<int>(seq->FieldByName("CODIGOFUNCCONTR")->AsInteger()),
                    static_cast<int>(seq->FieldByName("CODIGOOUTEMP")->AsInteger()),
                    pl::DateOf(seq->FieldByName("DATAINICIAL")->AsDateTime())}] =
        static_cast<int>(seq->FieldByName("SEQ")->AsInteger());
  GetProgresso().SetTexto("Carregando cursor de despesas existentes...");
  auto ex = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, DATA, COALESCE(CODIGODEPEND, 0) AS "
      "CODIGODEPEND, TIPODESPESA, VALORBENFEMP, VALOR FROM FUNCPLANOSAUDEDESPESA WHERE CODIGOEMPRESA = :PEMPRESA AND "
      "CODIGOOUTEMP = :POPERADORA ORDER BY 1, 2, 3, 4, 5, 6, 7",
      par);
  for (ex->First(); !ex->Eof(); ex->Next()) {
    auto num = [&ex](const char* c) {
      pl::TField* f = ex->FieldByName(c);
      return f->IsNull() ? 0.0 : f->AsFloat();
    };
    // The dependant is 0 for the holder and a missing date is 0, so the key can be compared with
    // the one DeveIncluirLinha builds from the F members. The type comes last, which allows a
    // search that ignores it.
    const TChaveExistente k{static_cast<int>(num("CODIGOFUNCCONTR")), static_cast<int>(num("CODIGOOUTEMP")),
                            pl::DateOf(ex->FieldByName("DATAINICIAL")->AsDateTime()),
                            ex->FieldByName("DATA")->IsNull() ? 0 : pl::DateOf(ex->FieldByName("DATA")->AsDateTime()),
                            static_cast<int>(num("CODIGODEPEND")), static_cast<int>(num("TIPODESPESA"))};
    // The pair holds the company amount first and the employee amount second. When stored rows
    // share a key, the first one read stays.
    FDespesaExistente.emplace(k, std::make_pair(num("VALORBENFEMP"), num("VALOR")));
  }
  FCursoresDespesaAbertos = true;
}

// The type from the file wins in the variable format when it is not 0; otherwise the form decides.
// The search, the split and the listed row all ask here, so they agree on the type.
int TnMoxDPImportarLeiauteCoparticipacaoMedica::TipoDespesaLinha() const {
  return FTipoImportacao == 2 && FTipoDespesaArq != 0 ? FTipoDespesaArq : FTipoDespesa;
}

// Decides whether the line enters the list and, when summing, leaves the stored amounts for
// AdicionarDespesa. It relies on the members ValidarLinha has just set.
bool TnMoxDPImportarLeiauteCoparticipacaoMedica::DeveIncluirLinha() {
  auto it = FDespesaExistente.end();
  if (AvaliaTipo()) {
    it = FDespesaExistente.find({FCodigoFuncContr, FCodigoOutEmp, FDataInicial, FCompet, FCodigoDepend, TipoDespesaLinha()});
  } else {
    // Without regard to type, the search starts from the smallest possible type and lands on the
    // first stored row of that key. With types 2 and 3 stored, it finds type 2.
    const auto lb =
        FDespesaExistente.lower_bound({FCodigoFuncContr, FCodigoOutEmp, FDataInicial, FCompet, FCodigoDepend, INT_MIN});
    // lower_bound returns the next larger key when there is no match, so the five leading parts
    // are compared before the row is accepted.
    if (lb != FDespesaExistente.end() && std::get<0>(lb->first) == FCodigoFuncContr &&
        std::get<1>(lb->first) == FCodigoOutEmp && std::get<2>(lb->first) == FDataInicial &&
        std::get<3>(lb->first) == FCompet && std::get<4>(lb->first) == FCodigoDepend)
      it = lb;
  }
  // With nothing stored there is no conflict, and the line enters whatever action was chosen.
  if (it == FDespesaExistente.end()) return true;
  switch (FAcaoRegistroEncontrado) {
    case IgnorarRegistro:
    case IgnorarRegistroTipoDespesa: return false;
    case SomarRegistro:
    case SomarRegistroTipoDespesa:
      // Saving deletes the stored expense before inserting, so its amounts are carried into the
      // new row or they would be lost.
      FValorEmpresaASomar = it->second.first;
      FvalorFuncionarioASomar = it->second.second;
      return true;
    // Replacing needs no work here, since GravarDespesas deletes the stored rows of the key.
    default: return true;
  }
}

void TnMoxDPImportarLeiauteCoparticipacaoMedica::AdicionarDespesa(int n) {
  // The values fill TEntradaRateio by position, so their order must follow the fields of that
  // struct. The last one tells the split that the line comes from a converted file.
  const copart::TRateio r = FRateio.CalcularRateio({FCodigoEmpresa, FCodigoFuncContr, FCodigoOutEmp, FCodigoDepend,
                                                    TipoDespesaLinha(), FValorFuncionario, FValorEmpresa, FIdadeFunc,
                                                    FIdadeDepend, FTipoImportacao == 2});
  pl::TnClientDataSet& d = *FLista;
  d.Append();
  auto I = [&d](const char* c, long long v) { d.FieldByName(c)->SetValue(pl::Variant(v)); };
  I("LINHA", n);
  // Rows start unmarked; outside the cloud the user has to mark them before saving.
  I("IMPORTAR", 0);
  I("CODIGOEMPRESA", FCodigoEmpresa);
  I("CODIGOFUNCCONTR", FCodigoFuncContr);
  I("CODIGOOUTEMP", FCodigoOutEmp);
  d.FieldByName("COMPET")->SetValue(pl::Variant::FromDate(FCompet));
  d.FieldByName("DATAINICIAL")->SetValue(pl::Variant::FromDate(FDataInicial));
  if (FCodigoDepend > 0) I("CODIGODEPEND", FCodigoDepend);
  I("TIPODESPESA", TipoDespesaLinha());
  // The employee part after the split plus the stored amount when summing: a part of 80.00 and a
  // stored 20.00 are listed as 100.00.
  d.FieldByName("VALOR")->SetValue(pl::Variant(pl::RoundValor(r.Funcionario + FvalorFuncionarioASomar, 2)));
  // Three portions add up here: the share computed by the split, the company amount already in the
  // file and the stored amount. For example, 20.00 + 10.00 + 5.00 is listed as 35.00.
  d.FieldByName("VALOREMPRESA")
      ->SetValue(pl::Variant(pl::RoundValor(r.Empresa + FValorEmpresa + FValorEmpresaASomar, 2)));
  d.FieldByName("DESCRICAO")->SetValue(pl::Variant(FDescricao));
  d.Post();
}

void TnMoxDPImportarLeiauteCoparticipacaoMedica::LerLinhas(const std::string& arquivo) {
  try {
    GetProgresso().SetTexto("Carregando Arquivo...");
    const std::vector<std::string> linhas = copart::CarregarLinhas(arquivo);
    // The stored expenses belong to the previous reading and may have changed since, so they are
    // dropped and loaded again.
    FCursoresDespesaAbertos = false;
    FDespesaExistente.clear();
    FDespesaPorSeq.clear();
    GetProgresso().ConfigurarProgressoTotal(static_cast<long long>(linhas.size()), "Importando linhas do arquivo...");
    for (std::size_t i = 1; i < linhas.size(); ++i) {
      GetProgresso().IncProgressoTotal();
      copart::TLinhaDespesa l;
      const int n = static_cast<int>(i);
      // A refused line has already been reported by ValidarLinha, and the reading goes on with the
      // next one.
      if (!ValidarLinha(copart::SepararCampos(linhas[i]), n, l)) continue;
      if (!FCursoresDespesaAbertos) AbrirCursoresDespesa(FCodigoOutEmp);
      if (DeveIncluirLinha()) AdicionarDespesa(n);
    }
    // In the cloud the saving takes the rows without looking at the mark, so the hint about
    // marking is left out.
    if (!pl::EhCloud())
      MsgTree(pl::ntMsgInformacao,
              "Despesas médicas lidas com sucesso. Utilize a barra de espaço para marcar as linhas que serão "
              "importadas.");
  } catch (const std::exception& e) {
    // An error ends the reading as a message; the rows listed up to that point stay in the grid.
    MsgTree(pl::ntMsgErro, std::string("Ocorreu um erro ao importar o arquivo: ") + e.what());
  }
}

// Reads the parameters into the F members, then loads the reference data before the first line is
// handled, as ValidarLinha and AdicionarDespesa work from it.
void TnMoxDPImportarLeiauteCoparticipacaoMedica::Executar() {
  pl::TnDMDovodOrozaTab::Executar();
  GetProgresso().SetTexto("Importação de despesas médicas...");
  FLista->EmptyDataSet();
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  FCompet = Competencia(Param("pCompet"));
  // A format that is not a number counts as the standard one, and an unreadable action below
  // counts as replacing.
  FTipoImportacao = pl::StrToIntDef(pl::Trim(Param("pFormatoArquivo")), 1);
  FTipoDespesa = pl::StrToIntDef(pl::Trim(Param("pTipoDespesa")), 0);
  FAcaoRegistroEncontrado =
      static_cast<TAcaoRegistroEncontrado>(pl::StrToIntDef(pl::Trim(Param("pAcaoRegistroExistente")), 1));
  FOperadora = pl::StrToIntDef(pl::Trim(Param("pOperadora")), 0);
  FArquivo = pl::Trim(Param("pArquivo"));
  FArquivoLeiauteVariavel = pl::Trim(Param("pArquivoVariavel"));
  // Runs on normal return and on an exception alike, so the progress panel is hidden and the
  // cursor goes back to the first row in both cases.
  struct TFim {
    TnMoxDPImportarLeiauteCoparticipacaoMedica* t;
    ~TFim() {
      t->GetProgresso().Esconder();
      if (!pl::EhCloud()) t->HabilitarBotoes(true);
      t->FLista->First();
    }
  } fim{this};
  FRateio.Carregar(FCodigoEmpresa, FCompet);
  CarregarCadastros();
  if (FTipoImportacao != 2) {
    LerLinhas(FArquivo);
    return;
  }
  // The converted file holds the CPFs and expenses of every insured person:
  // written in a private folder of the run (mkdtemp), it goes when the reading ends.
  const pl::TPastaTemporaria pasta("coparticipacao-");
  ConverterArquivoVariavel(pasta.Caminho());
  // Declared after the folder, so it is destroyed first and the file goes before its folder. The
  // error_code form of remove reports a failure without throwing, which matters inside a
  // destructor.
  struct TApagar {
    std::string caminho;
    ~TApagar() {
      std::error_code ec;
      if (!caminho.empty()) std::filesystem::remove(caminho, ec);
    }
  } apagar{FCaminhoNovoArquivo};
  LerLinhas(FCaminhoNovoArquivo);
}

std::string TnMoxDPImportarLeiauteCoparticipacaoMedica::FormaCPF(const std::string& celula) {
  const std::string t = pl::Trim(celula);
  // A CPF with its dots and dash has 14 characters, so a shorter text, such as eleven bare digits,
  // goes through FormatCPF and a longer one is kept as it is.
  return pl::Length(t) < 14 ? pl::FormatCPF(t) : t;
}

// Rewrites the operator's own layout as the standard columns, so that LerLinhas handles both
// formats in the same way.
void TnMoxDPImportarLeiauteCoparticipacaoMedica::ConverterArquivoVariavel(const std::string& pasta) {
  // Cleared first and set again only after the file is written, so a failed conversion leaves no
  // path from an earlier run.
  FCaminhoNovoArquivo.clear();
  GetProgresso().SetTexto("Carregando Leiaute Arquivo Variável...");
  const copart::TLeiauteVariavel leiaute = copart::CarregarLeiaute(copart::CarregarLinhas(FArquivoLeiauteVariavel));
  GetProgresso().SetTexto("Carregando Conteúdo Arquivo Variável...");
  const std::vector<std::string> linhas = copart::CarregarLinhas(FArquivo);
  GetProgresso().ConfigurarProgressoTotal(static_cast<long long>(linhas.size()),
                                          "Importando linhas do arquivo variável...");
  // Dereferences the definition directly, so the loaded layout must hold one for each destination
  // asked for here.
  auto def = [&leiaute](copart::TDestinoLeiaute d) -> const copart::TnCursorLayoutField& {
    return *leiaute.Definicoes[static_cast<std::size_t>(d)];
  };
  // Some layouts carry a single CPF column for holder and dependant; the registrations then have
  // to tell which of the two a line means.
  const bool mesmaColuna = def(copart::dlCPFFunc).Coluna == def(copart::dlCPFDependente).Coluna;
  const pl::Variant empresa(static_cast<long long>(FCodigoEmpresa));
  std::string saida = std::string(copart::kCabecalhoConvertido) + "\r\n";
  // Starts at 0 because the first line of the variable file is treated as data. The header written
  // to saida is the line LerLinhas skips afterwards.
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    GetProgresso().IncProgressoTotal();
    const std::vector<std::string> campos = copart::SepararCampos(linhas[i], leiaute.Separador);
    auto celula = [&](const copart::TnCursorLayoutField& d) -> std::string {
      // Layout columns count from 1: column 3 reads campos[2]. A column outside the line throws
      // and stops the whole conversion, with the line and field named in the message.
      if (d.Coluna < 1 || static_cast<std::size_t>(d.Coluna) > campos.size())
        throw pl::Exception("Linha " + std::to_string(i + 1) + " do arquivo variável: a coluna " +
                            std::to_string(d.Coluna) + " do campo " + d.FieldName + " não existe na linha.");
      return campos[static_cast<std::size_t>(d.Coluna - 1)];
    };
    // Every look-up by CPF stays within the company being imported.
    std::string cpfTitular = FormaCPF(celula(def(copart::dlCPFFunc)));
    std::string cpfDependente = FormaCPF(celula(def(copart::dlCPFDependente)));
    if (mesmaColuna) {
      auto pessoa = pl::ExecutarSQL(
          "SELECT FP.CODIGOFUNCPESSOA FROM FUNCPESSOA FP JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = "
          "FP.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = :PEMPRESA AND FP.CPFFUNC = :PCPF",
          pl::VarArrayOf({empresa, pl::Variant(cpfTitular)}));
      auto dep = pl::ExecutarSQL(
          "SELECT CODIGOFUNCCONTR, CODIGODEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = :PEMPRESA AND CPFDEPEND = :PCPF "
          "ORDER BY CODIGOFUNCCONTR, CODIGODEPEND",
          pl::VarArrayOf({empresa, pl::Variant(cpfDependente)}));
      // With one shared column, a CPF that belongs to no employee but to a dependant is replaced
      // by the CPF of the contract's holder and stays as the dependant's. A CPF found in neither
      // table leaves both columns empty.
      if (pessoa->IsEmpty())
        cpfTitular = dep->IsEmpty() ? std::string()
                                    : pl::BuscarCPFPeloContrato(FCodigoEmpresa,
                                                                dep->FieldByName("CODIGOFUNCCONTR")->AsInteger());
      if (dep->IsEmpty()) cpfDependente.clear();
    }
    if (cpfDependente == "000.000.000-00") cpfDependente.clear();
    // Looks for open plans of the chosen operator and uses the earliest start. With none, the date
    // goes out empty.
    auto plano = pl::ExecutarSQL(
        "SELECT P.DATAINICIAL FROM FUNCPLANOSAUDE P JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
        "FC.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
        "WHERE P.CODIGOEMPRESA = :PEMPRESA AND P.CODIGOOUTEMP = :POPERADORA AND FP.CPFFUNC = :PCPF AND P.DATAFINAL "
        "IS NULL ORDER BY P.DATAINICIAL",
        pl::VarArrayOf({empresa, pl::Variant(static_cast<long long>(FOperadora)), pl::Variant(cpfTitular)}));
    const std::string inicio =
        plano->IsEmpty() ? std::string()
                         : pl::FormatDateTime("dd/mm/yyyy", plano->FieldByName("DATAINICIAL")->AsDateTime());
    // An ignored amount becomes "0" without touching its column, which may not exist. Others are
    // brought to two decimals using the layout's decimal separator.
    auto valor = [&](copart::TDestinoLeiaute d) {
      return def(d).Tipo == copart::itIgnorar
                 ? std::string("0")
                 : copart::FormatarDecimalParaImportacao(leiaute.SeparadorDecimal, celula(def(d)), 2);
    };
    const copart::TnCursorLayoutField& descr = def(copart::dlDescricao);
    // Three sources: a fixed text from the layout, nothing when ignored, or the cell of the line.
    const std::string descricao = descr.Tipo == copart::itValorFixo ? descr.ValorFixo
                                  : descr.Tipo == copart::itIgnorar ? std::string()
                                                                    : celula(descr);
    const copart::TnCursorLayoutField& tipo = def(copart::dlTipoDespesa);
    const std::string tipoDespesa = tipo.Tipo == copart::itCampo ? copart::Converter(tipo, celula(tipo)) : std::string();
    // The ten columns of the template in their order, plus the expense type as the eleventh. Both
    // name columns stay empty, as people are identified by CPF.
    saida += std::to_string(FCodigoEmpresa) + ";;" + cpfTitular + ";" + std::to_string(FOperadora) + ";" + inicio +
             ";;" + cpfDependente + ";" + valor(copart::dlValorEmpresa) + ";" + valor(copart::dlValor) + ";" +
             descricao + ";" + tipoDespesa + "\r\n";
  }
  const std::string caminho =
      pl::IncluirBarraFinal(pasta) + copart::NomeArquivoConvertido(FCodigoEmpresa, FOperadora, pl::DataHoraAtual());
  // Quotes are removed from the whole text so that they cannot affect how the fields are split on
  // reading, and the text is stored in Windows-1252.
  pl::GravarConteudoEmArquivo(caminho, pl::Utf8ToCp1252(pl::StringReplace(saida, "\"", "")));
  FCaminhoNovoArquivo = caminho;
}

int TnMoxDPImportarLeiauteCoparticipacaoMedica::ProximaSequencia(int contrato, int operadora,
                                                                  pl::TDateTime dataInicial) {
  // A key without stored expenses starts at 0, so its first number is 1; with a stored maximum of
  // 7 the next ones are 8 and 9. The map advances with each call, so rows of one save do not
  // repeat a number.
  auto [it, novo] = FDespesaPorSeq.try_emplace({contrato, operadora, dataInicial}, 0);
  return ++it->second;
}

// Works in two passes over the marked rows: the first collects deletions and merges rows of equal
// key, the second numbers and inserts the merged ones. Everything up to Commit belongs to one
// transaction.
void TnMoxDPImportarLeiauteCoparticipacaoMedica::GravarDespesas() {
  struct TMesclada {
    int Empresa, Operadora, Contrato, Dependente, Tipo;
    pl::TDateTime Compet, DataInicial;
    std::string Descricao;
    double ValorEmpresa, Valor;
  };
  // Maps a key to its position in mescladas. The vector keeps the order of the list, which the map
  // alone would lose, and the sequence numbers follow that order.
  std::map<std::tuple<int, int, int, pl::TDateTime, pl::TDateTime, int, int>, std::size_t> indice;
  std::vector<TMesclada> mescladas;
  std::vector<std::tuple<int, int, pl::TDateTime>> mastersVistos;
  std::vector<std::vector<pl::Variant>> exclusoes, insercoes;
  pl::TnClientDataSet& d = *FLista;
  GetProgresso().ConfigurarProgressoTotal(*FLista, "Aguarde... Gerando despesas médicas...");
  try {
    pl::TTransacao t;
    GetProgresso().SetTexto("Gravando despesas médicas.");
    d.First();
    while (!d.Eof()) {
      // Unmarked rows are passed over and stay in the list, except in the cloud, where the mark is
      // not considered.
      if (d.FieldByName("IMPORTAR")->AsInteger() != 1 && !pl::EhCloud()) {
        d.Next();
        continue;
      }
      auto inteiro = [&d](const char* c) {
        pl::TField* f = d.FieldByName(c);
        return f->IsNull() ? 0 : static_cast<int>(f->AsInteger());
      };
      const int empresa = inteiro("CODIGOEMPRESA"), operadora = inteiro("CODIGOOUTEMP"),
                contrato = inteiro("CODIGOFUNCCONTR"), dep = inteiro("CODIGODEPEND"), tipo = inteiro("TIPODESPESA");
      const pl::TDateTime compet = pl::DateOf(d.FieldByName("COMPET")->AsDateTime());
      const pl::TDateTime inicio = pl::DateOf(d.FieldByName("DATAINICIAL")->AsDateTime());
      const pl::Variant vEmp(static_cast<long long>(empresa)), vOper(static_cast<long long>(operadora)),
          vContr(static_cast<long long>(contrato)), vComp = pl::Variant::FromDate(compet),
          vIni = pl::Variant::FromDate(inicio);
      // The expenses hang under one master row for each company, operator and competence. It is
      // looked up once and created if absent; mastersVistos spares the query for the following
      // rows.
      const auto chaveMaster = std::make_tuple(empresa, operadora, compet);
      if (std::find(mastersVistos.begin(), mastersVistos.end(), chaveMaster) == mastersVistos.end()) {
        auto master = pl::ExecutarSQL(
            "SELECT CODIGOEMPRESA FROM FUNCPLANOSAUDEDESPESAMASTER WHERE CODIGOEMPRESA = :PEMPRESA AND CODIGOOUTEMP = "
            ":POPERADORA AND COMPET = :PCOMPET",
            pl::VarArrayOf({vEmp, vOper, vComp}));
        if (master->IsEmpty())
          pl::ExecutarSQLDireto(
              "INSERT INTO FUNCPLANOSAUDEDESPESAMASTER (CODIGOEMPRESA, CODIGOOUTEMP, COMPET) VALUES (:A, :B, :C)",
              pl::VarArrayOf({vEmp, vOper, vComp}));
        mastersVistos.push_back(chaveMaster);
      }
      // The deletions run together, in the order of the rows, before any insertion.
      std::vector<pl::Variant> del = {vEmp, vContr, vOper, vIni, vComp, pl::Variant(static_cast<long long>(dep))};
      // The type is the seventh value exactly when the DELETE below has its seventh parameter;
      // both conditions must stay the same.
      if (AvaliaTipo()) del.push_back(pl::Variant(static_cast<long long>(tipo)));
      exclusoes.push_back(std::move(del));
      // When the type is not evaluated it enters the key as 0, so rows that differ only in type
      // become one. Types 2 and 3 with 10.00 and 15.00 give a single row of 25.00 with the type
      // and description of the first.
      const auto chave = std::make_tuple(empresa, contrato, operadora, inicio, compet, dep, AvaliaTipo() ? tipo : 0);
      const double valorEmpresa = d.FieldByName("VALOREMPRESA")->AsFloat(), valor = d.FieldByName("VALOR")->AsFloat();
      const auto [it, novo] = indice.try_emplace(chave, mescladas.size());
      if (novo)
        mescladas.push_back({empresa, operadora, contrato, dep, tipo, compet, inicio,
                             d.FieldByName("DESCRICAO")->AsString(), valorEmpresa, valor});
      else {
        mescladas[it->second].ValorEmpresa += valorEmpresa;
        mescladas[it->second].Valor += valor;
      }
      // Delete leaves the cursor on the following row, so there is no Next here; calling it would
      // skip a row.
      d.Delete();
      GetProgresso().IncProgressoTotal();
    }
    // The batch is skipped when no row was chosen. COALESCE makes the holder's null dependant
    // match the 0 passed in.
    if (!exclusoes.empty())
      pl::ExecutarSQLLote(
          std::string("DELETE FROM FUNCPLANOSAUDEDESPESA WHERE CODIGOEMPRESA = :PEMPRESA AND CODIGOFUNCCONTR = "
                      ":PCONTRATO AND CODIGOOUTEMP = :POPERADORA AND DATAINICIAL = :PINICIO AND DATA = :PCOMPET AND "
                      "COALESCE(CODIGODEPEND, 0) = :PDEPEND") +
              (AvaliaTipo() ? " AND TIPODESPESA = :PTIPO" : ""),
          exclusoes);
    GetProgresso().ConfigurarProgressoTotal(static_cast<long long>(mescladas.size()), "Gravando despesas médicas.");
    // The competence goes into both COMPET and DATA; AbrirCursoresDespesa reads DATA back to
    // recognise the expense in a later import. A holder's expense is stored with a null dependant,
    // and amounts are rounded again after merging.
    for (const TMesclada& m : mescladas)
      insercoes.push_back(
          {pl::Variant(static_cast<long long>(m.Empresa)), pl::Variant(static_cast<long long>(m.Contrato)),
           pl::Variant(static_cast<long long>(m.Operadora)), pl::Variant::FromDate(m.Compet),
           pl::Variant::FromDate(m.DataInicial),
           pl::Variant(static_cast<long long>(ProximaSequencia(m.Contrato, m.Operadora, m.DataInicial))),
           pl::Variant::FromDate(m.Compet),
           m.Dependente < 1 ? pl::Variant::Null() : pl::Variant(static_cast<long long>(m.Dependente)),
           pl::Variant(static_cast<long long>(m.Tipo)), pl::Variant(pl::RoundValor(m.ValorEmpresa, 2)),
           pl::Variant(pl::RoundValor(m.Valor, 2)), pl::Variant(m.Descricao)});
    if (!insercoes.empty())
      pl::ExecutarSQLLote(
          "INSERT INTO FUNCPLANOSAUDEDESPESA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, COMPET, DATAINICIAL, SEQ, "
          "DATA, CODIGODEPEND, TIPODESPESA, VALORBENFEMP, VALOR, DESCRICAO) VALUES (:A, :B, :C, :D, :E, :F, :G, :H, "
          ":I, :J, :K, :L)",
          insercoes);
    // The success message comes after the commit, so it appears only once the data is in the
    // database.
    t.Commit();
    MsgTree(pl::ntMsgInformacao, "Despesas médicas geradas com sucesso.");
  } catch (...) {
    // The user gets a general message, the panel is hidden, and the exception goes on to the
    // caller with its own detail.
    MsgTree(pl::ntMsgErro, "Ocorreu um erro ao gravar as despesa médica.");
    GetProgresso().Esconder();
    FLista->First();
    throw;
  }
  GetProgresso().Esconder();
  FLista->First();
}

PL_REGISTER_CLASS(TnMoxDPImportarLeiauteCoparticipacaoMedica);
