/*
 * Shows the staged rows of one import in read-only grids, with one review step for each of eight
 * staging tables. A common base class does the work, and each step supplies only its column table,
 * its staging table and its sort order. The column table drives the dataset fields, the labels,
 * the hidden columns, the SELECT list and the copying. DataModuleCreate builds the in-memory
 * dataset first; later Show takes the sequence number from the wizard and loads the rows. The
 * steps are generated by one macro.
 */
#include "staffdesk/esocialimport/workspace/nMoxDPImportacaoeSocialXMLRevisao.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "staffdesk/esocialimport/persistence/nMoxDPImportacaoeSocialXMLPaginas.h"
#include "staffdesk/esocialimport/workspace/nMoxDPExecImportacaoeSocialXML.h"

namespace staffdesk {

// Goes over the column table twice, because labels and visibility are set on field objects that
// are looked up once the dataset has been created. Colunas is answered by the derived step, so
// this work cannot move into the base class constructor, where the override is not yet in effect.
void TnMoxDPImportacaoeSocialXMLRevisao::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  SetNaoCriarTrans(true);
  nClientDataSet.SetName("nClientDataSet");
  // The size matters for strings and has to cover the longest staged text; the other types carry 0
  // in the tables below.
  for (const TnColunaRevisao& c : Colunas()) nClientDataSet.AddField(c.Nome, c.Tipo, c.Tamanho);
  nClientDataSet.CreateDataSet();
  // Every column table must therefore contain CODIGOEMPRESA, even for a step that would not need
  // to show it.
  nClientDataSet.SetIndexFieldNames("CODIGOEMPRESA");
  for (const TnColunaRevisao& c : Colunas()) {
    pl::TField* f = nClientDataSet.FieldByName(c.Nome);
    // An empty caption falls back to the field name, as for CEP in the cadastral table. The
    // caption itself must not be null, because it is dereferenced here; Origem, by contrast, may
    // be.
    f->DisplayLabel = *c.Caption ? c.Caption : c.Nome;
    f->Visible = !c.Oculta;
  }
}

void TnMoxDPImportacaoeSocialXMLRevisao::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  GetGerenteGrid().SetDataSet(&nClientDataSet);
  // This class has no statement that writes to the staging tables, so a row typed here would be
  // lost. Automatic insertion is off and the grid is read-only for that reason.
  GetGerenteGrid().SetGridAutoInsert(false);
  pl::TnGradeTela& g = form.CriarGrade(&nClientDataSet, "nClientDataSet");
  g.Caption = "Importação Dados eSocial";
  g.ReadOnly = true;
  // The grid gets the hidden columns as one text separated by semicolons, in addition to the
  // Visible flag of the fields. The rubric step yields INIVALID;VERSAOLEIAUTE and the leave step
  // EVENTO. For the other six steps the text stays empty and the call is skipped.
  std::string ocultas;
  for (const TnColunaRevisao& c : Colunas())
    if (c.Oculta) ocultas += (ocultas.empty() ? "" : ";") + std::string(c.Nome);
  if (!ocultas.empty()) g.SetColunasOcultas(ocultas);
}

// Also works without Show: the sequence text is then empty and the load picks the latest import.
void TnMoxDPImportacaoeSocialXMLRevisao::Executar() {
  pl::TnDMDovodOrozacxGrid::Executar();
  CarregarRegistros();
}

// The control may be null, which leaves the step usable outside the wizard. The callback is empty,
// as this class passes no values on to later steps.
void TnMoxDPImportacaoeSocialXMLRevisao::SetControl(pl::IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, [] {});
}

// Fetches the number anew on each call, so returning here after another import loads that import's
// rows. A missing control or value gives an empty text instead of an error.
void TnMoxDPImportacaoeSocialXMLRevisao::Show() {
  FSequenciaImportacao = FWizardControl && FWizardControl->ExisteValor("pSequenciaParametro")
                             ? pl::VarToStr(FWizardControl->GetValor("pSequenciaParametro"))
                             : std::string();
  Executar();
}

void TnMoxDPImportacaoeSocialXMLRevisao::CarregarRegistros() {
  // Declared before anything that can fail and alive until the method returns, so its destructor
  // runs after the last Post as well as when the number or the query raises an exception.
  TnCargaPaginaImpXML carga(nClientDataSet);
  // Outside the wizard: the latest import.
  const std::string texto = pl::Trim(FSequenciaImportacao);
  long long seq = 0;
  // Text that is not a number, or exceeds 64 bits, makes std::stoll throw and is reported together
  // with the offending value. The -1 left by an execution step that has not run parses normally,
  // and matches none of the numbers reserved for imports, which start at 1.
  try {
    seq = texto.empty() ? TnMoxDPExecImportacaoeSocialXML::MaiorSequenciaImportacao() : std::stoll(texto);
  } catch (const std::exception&) {
    throw pl::Exception("Sequência de importação inválida: " + texto);
  }
  // For the cargo step the list becomes CODIGOEMPRESA, CODCARGOXML, NOMECARGO, CODIGOCBO. Where
  // Origem is given, the staging column has another name and receives an alias, as in CODMOTAFAST
  // AS CODIGOMOTIVOAFASTAMENTO, so that the copy below finds both sides under Nome.
  std::string colunas;
  for (const TnColunaRevisao& c : Colunas()) {
    const std::string origem = c.Origem ? c.Origem : c.Nome;
    colunas += (colunas.empty() ? "" : ", ") + origem + (c.Origem ? std::string(" AS ") + c.Nome : std::string());
  }
  // Names cannot be bound as SQL parameters, so table, columns and order are joined as text, which
  // is acceptable because they are constants of this unit. The sequence number is the only value
  // that varies, and it is bound.
  auto ds = pl::ExecutarSQL("SELECT " + colunas + " FROM " + Tabela() + " WHERE SEQIMPORTACAO = :PSEQ ORDER BY " +
                                Ordem(),
                            pl::Variant(static_cast<std::int64_t>(seq)));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Values are matched by field name, not by position, so the entries of a column table can be
    // rearranged without touching this loop.
    nClientDataSet.Append();
    for (const TnColunaRevisao& c : Colunas())
      CopiarValorPaginaImpXML(*ds->FieldByName(c.Nome), *nClientDataSet.FieldByName(c.Nome), c.Tipo, c.SoPositiva);
    nClientDataSet.Post();
  }
}

namespace {

// Each name must exist in the step's staging table, unless the last value names the real column.
// One wrong name fails the whole SELECT and leaves the step without any rows, not just without
// that column.
const TnColunaRevisao kColunasRubrica[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa", false, false, nullptr},
    {"CODRUBR", pl::ftString, 30, "Código Rubrica XML", false, false, nullptr},
    {"TPRUBR", pl::ftSmallint, 0, "Tipo Rubrica XML", false, false, nullptr},
    {"INIVALID", pl::ftDateTime, 0, "Data Ini. Valid.", true, false, nullptr},
    {"DSCRUBR", pl::ftString, 100, "Descrição Rubrica XML", false, false, nullptr},
    {"NATRUBR", pl::ftSmallint, 0, "Natureza Rubrica XML", false, false, nullptr},
    {"CODINCCP", pl::ftString, 2, "Incidência Previdência Social XML", false, false, nullptr},
    {"CODINCIRRF", pl::ftString, 4, "Incidência IRRF XML", false, false, nullptr},
    {"CODINCFGTS", pl::ftString, 2, "Incidência FGTS XML", false, false, nullptr},
    {"CODINCPISPASEP", pl::ftString, 2, "Incidência PIS/PASEP XML", false, false, nullptr},
    {"CODINCSIND", pl::ftString, 2, "Incidência Contrb. Sind. XML", false, false, nullptr},
    {"VERSAOLEIAUTE", pl::ftSmallint, 0, "", true, false, nullptr},
};
// The step is sorted by SEQ, which is not listed here: ORDER BY may name a column outside the
// SELECT list, so it needs neither a field nor a hidden entry.
const TnColunaRevisao kColunasCargo[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa", false, false, nullptr},
    {"CODCARGOXML", pl::ftString, 50, "Codigo Cargo XML", false, false, nullptr},
    {"NOMECARGO", pl::ftString, 100, "Nome Cargo", false, false, nullptr},
    {"CODIGOCBO", pl::ftString, 6, "Codigo CBO", false, false, nullptr},
};
// Coded columns such as RACACOR, ESTCIV and GRAUINSTR are selected as staged, with no join that
// would add a description. The sort by CPFTRAB and DTALTERACAO keeps several changes of one worker
// together in order of date.
const TnColunaRevisao kColunasAlteracaoCadastral[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa", false, false, nullptr},
    {"CPFTRAB", pl::ftString, 14, "CPF", false, false, nullptr},
    {"DTALTERACAO", pl::ftDate, 0, "Data Alteração", false, false, nullptr},
    {"NMTRAB", pl::ftString, 70, "Nome Funcionário", false, false, nullptr},
    {"SEXO", pl::ftString, 1, "Sexo", false, false, nullptr},
    {"RACACOR", pl::ftSmallint, 0, "Raça/Cor", false, false, nullptr},
    {"ESTCIV", pl::ftSmallint, 0, "Estado Civil", false, false, nullptr},
    {"GRAUINSTR", pl::ftString, 2, "Grau de Instrução", false, false, nullptr},
    {"DSCLOGRAD", pl::ftString, 100, "Descrição Logradouro", false, false, nullptr},
    {"NRLOGRAD", pl::ftString, 10, "Numero Logradouro", false, false, nullptr},
    {"BAIRRO", pl::ftString, 90, "Bairro", false, false, nullptr},
    {"CEP", pl::ftString, 8, "", false, false, nullptr},
    {"CODMUNIC", pl::ftInteger, 0, "Código Municipio", false, false, nullptr},
    {"UF", pl::ftString, 2, "", false, false, nullptr},
    {"DEFFISICA", pl::ftString, 1, "Deficiência Física", false, false, nullptr},
    {"DEFVISUAL", pl::ftString, 1, "Deficiência Visual", false, false, nullptr},
    {"DEFAUDITIVA", pl::ftString, 1, "Deficiência Auditiva", false, false, nullptr},
    {"DEFMENTAL", pl::ftString, 1, "Deficiência Mental", false, false, nullptr},
    {"DEFINTELECTUAL", pl::ftString, 1, "Deficiência Intelectual", false, false, nullptr},
    {"REABREADAP", pl::ftString, 1, "Reab/Readap", false, false, nullptr},
    {"INFOCOTA", pl::ftString, 1, "Info Cota", false, false, nullptr},
    {"RECIBO", pl::ftString, 36, "Recibo", false, false, nullptr},
    {"NMSOC", pl::ftString, 70, "Nome Social", false, false, nullptr},
    {"TPLOGRAD", pl::ftString, 4, "Tipo Logradouro", false, false, nullptr},
    {"FONEPRINC", pl::ftString, 12, "Fone Principal", false, false, nullptr},
    {"EMAILPRINC", pl::ftString, 100, "Email Principal", false, false, nullptr},
};
// Several dependants of one worker can share CPFTRAB and DTALTERACAO, so the sort continues with
// TPDEP, NMDEP and DTNASCTO to keep their order the same from one load to the next.
const TnColunaRevisao kColunasAlteracaoCadastralDep[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa", false, false, nullptr},
    {"CPFTRAB", pl::ftString, 14, "CPF", false, false, nullptr},
    {"DTALTERACAO", pl::ftDate, 0, "Data Alteração", false, false, nullptr},
    {"TPDEP", pl::ftString, 2, "Tipo Dependente", false, false, nullptr},
    {"NMDEP", pl::ftString, 70, "Nome Dependente", false, false, nullptr},
    {"DTNASCTO", pl::ftDate, 0, "Data Nascimento", false, false, nullptr},
    {"CPFDEP", pl::ftString, 14, "CPF Dependente", false, false, nullptr},
    {"DEPIRRF", pl::ftString, 1, "Dependente IRRF", false, false, nullptr},
    {"DEPSF", pl::ftString, 1, "Dependente Salario Familia", false, false, nullptr},
    {"SEXODEP", pl::ftString, 20, "Sexo", false, false, nullptr},
    {"INCTRAB", pl::ftString, 1, "Incapaz de Trabalhar", false, false, nullptr},
};
// The execution step derives three kinds of relation from columns shown here: escalas from
// QTDHRSSEM, TPJORNADA, TMPPARC and DSCJORN, cargos from CODCARGO, NMCARGO and CODCBO, and
// sindicatos from CNPJSINDCATEGPROF. This is the grid to consult when one of those relations looks
// unexpected.
const TnColunaRevisao kColunasHistoricosContr[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa", false, false, nullptr},
    {"CPFTRAB", pl::ftString, 14, "CPF", false, false, nullptr},
    {"MATRICULA", pl::ftString, 30, "Matricula", false, false, nullptr},
    {"CODCATEG", pl::ftInteger, 0, "Categoria", false, false, nullptr},
    {"DTALTERACAO", pl::ftDate, 0, "Data Alteração", false, false, nullptr},
    {"DTEF", pl::ftDate, 0, "Data Efeitos", false, true, nullptr},
    {"DSCALTERACAO", pl::ftString, 150, "Descrição Alteração", false, false, nullptr},
    {"CNPJSINDCATEGPROF", pl::ftString, 20, "CNPJ do Sindicato da Categoria", false, false, nullptr},
    {"CODCARGO", pl::ftString, 30, "Código Cargo", false, false, nullptr},
    {"NMCARGO", pl::ftString, 100, "Cargo", false, false, nullptr},
    {"CODCBO", pl::ftString, 6, "Código CBO", false, false, nullptr},
    {"CODFUNCAO", pl::ftString, 30, "Código Função", false, false, nullptr},
    {"NMFUNCAO", pl::ftString, 100, "Função", false, false, nullptr},
    {"CBOFUNCAO", pl::ftString, 6, "CBO função", false, false, nullptr},
    {"VRSALFX", pl::ftFloat, 0, "Salário Base", false, false, nullptr},
    {"UNDSALFIXO", pl::ftInteger, 0, "Unidade de Pagamento", false, false, nullptr},
    {"DSCSALVAR", pl::ftString, 999, "Descrição Salário Variável", false, false, nullptr},
    {"TPINSC", pl::ftInteger, 0, "Tipo inscrição", false, false, nullptr},
    {"LOCALTRABALHO", pl::ftString, 14, "Local de Trabalho", false, false, nullptr},
    {"QTDHRSSEM", pl::ftFloat, 0, "Quantidade Horas Semanal", false, false, nullptr},
    {"TPJORNADA", pl::ftInteger, 0, "Tipo Jornada", false, false, nullptr},
    {"TMPPARC", pl::ftInteger, 0, "Tipo Contrato Tempo Parcial", false, false, nullptr},
    {"DSCJORN", pl::ftString, 999, "Descrição Jornada", false, false, nullptr},
    {"RECIBO", pl::ftString, 36, "Recibo", false, false, nullptr},
    {"EVENTO", pl::ftString, 30, "Evento", false, false, nullptr},
};
// DSCLESAO is an integer despite its caption, like CODPARTEATING and CODAGNTCAUSADOR beside it.
// Times such as HRACID are strings of four characters, kept apart from the date in DTACID.
const TnColunaRevisao kColunasCat[] = {
    {"CODIGOEMPRESA", pl::ftSmallint, 0, "Empresa", false, false, nullptr},
    {"CPFTRAB", pl::ftString, 14, "CPF Trabalhador", false, false, nullptr},
    {"MATRICULA", pl::ftString, 30, "Matricula", false, false, nullptr},
    {"CODCATEG", pl::ftSmallint, 0, "Código Categoria", false, false, nullptr},
    {"INDRETIF", pl::ftSmallint, 0, "Retificação", false, false, nullptr},
    {"RECIBO", pl::ftString, 36, "Recibo", false, false, nullptr},
    {"DTACID", pl::ftDateTime, 0, "Data Acidente", false, false, nullptr},
    {"TPACID", pl::ftSmallint, 0, "Tipo Acidente", false, false, nullptr},
    {"HRACID", pl::ftString, 4, "Hora Acidente", false, false, nullptr},
    {"HRSTRABANTESACID", pl::ftString, 4, "Horas Trabalhadas Antes Acidente", false, false, nullptr},
    {"TPCAT", pl::ftSmallint, 0, "Tipo CAT", false, false, nullptr},
    {"INDCATOBITO", pl::ftString, 1, "Indica Óbito", false, false, nullptr},
    {"INDCOMUNPOLICIA", pl::ftString, 1, "Comunicação Autoridade", false, false, nullptr},
    {"CODSITGERADORA", pl::ftInteger, 0, "Código Situação Geradora", false, false, nullptr},
    {"INICIATCAT", pl::ftSmallint, 0, "Iniciativa CAT", false, false, nullptr},
    {"OBSCAT", pl::ftString, 999, "Observação CAT", false, false, nullptr},
    {"ULTDIATRAB", pl::ftDateTime, 0, "Último Dia Trabalhado", false, false, nullptr},
    {"HOUVEAFAST", pl::ftString, 1, "Houve Afastamento", false, false, nullptr},
    {"TPLOCAL", pl::ftSmallint, 0, "Tipo local", false, false, nullptr},
    {"DSCLOCAL", pl::ftString, 255, "Descrição local", false, false, nullptr},
    {"TPLOGRAD", pl::ftString, 4, "Tipo Logradouro", false, false, nullptr},
    {"DSCLOGRAD", pl::ftString, 100, "Descrição Logradouro", false, false, nullptr},
    {"NRLOGRAD", pl::ftString, 10, "Número Logradouro", false, false, nullptr},
    {"COMPLEMENTO", pl::ftString, 30, "Complemento", false, false, nullptr},
    {"BAIRRO", pl::ftString, 90, "Bairro", false, false, nullptr},
    {"CEP", pl::ftString, 8, "Cep", false, false, nullptr},
    {"UF", pl::ftString, 2, "", false, false, nullptr},
    {"TPINSC", pl::ftSmallint, 0, "Tipo Inscrição", false, false, nullptr},
    {"NRINSC", pl::ftString, 14, "Número Inscrição", false, false, nullptr},
    {"LATERALIDADE", pl::ftSmallint, 0, "Lateralidade", false, false, nullptr},
    {"DTATENDIMENTO", pl::ftDateTime, 0, "Data Atendimento", false, false, nullptr},
    {"HRATENDIMENTO", pl::ftString, 4, "Hora Atendimento", false, false, nullptr},
    {"INDINTERNACAO", pl::ftString, 1, "Internação", false, false, nullptr},
    {"DURTRAT", pl::ftSmallint, 0, "Duração Tratamento", false, false, nullptr},
    {"INDAFAST", pl::ftString, 1, "Indicativo Afastamento", false, false, nullptr},
    {"DSCCOMPLESAO", pl::ftString, 200, "Descrição Complementar Lesão", false, false, nullptr},
    {"CODCID", pl::ftString, 4, "Código CID ", false, false, nullptr},
    {"OBSERVACAO", pl::ftString, 55, "Observação", false, false, nullptr},
    {"NMEMIT", pl::ftString, 70, "Nome Médico/Dentista", false, false, nullptr},
    {"IDEOC", pl::ftSmallint, 0, "Orgão Classe", false, false, nullptr},
    {"NROC", pl::ftString, 14, "Número Orgão Classe", false, false, nullptr},
    {"UFOC", pl::ftString, 2, "UF Orgão Classe", false, false, nullptr},
    {"CODMUNIC", pl::ftInteger, 0, "Código Município", false, false, nullptr},
    {"CODPARTEATING", pl::ftInteger, 0, "Parte Atingida", false, false, nullptr},
    {"CODAGNTCAUSADOR", pl::ftInteger, 0, "Agente Causador", false, false, nullptr},
    {"DSCLESAO", pl::ftInteger, 0, "Descrição Lesão", false, false, nullptr},
};
// Two doctors appear in each row. The execution step groups CPFRESP, NMRESP, NRCRMRESP and
// UFCRMRESP into its relation of responsible doctors; NMMED, NRCRM and UFCRM take no part in that.
const TnColunaRevisao kColunasExames[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa", false, false, nullptr},
    {"CPFTRAB", pl::ftString, 14, "Cpf trabalhador", false, false, nullptr},
    {"MATRICULA", pl::ftString, 30, "Matrícula", false, false, nullptr},
    {"CODCATEG", pl::ftInteger, 0, "Código categoria", false, false, nullptr},
    {"INDRETIF", pl::ftInteger, 0, "Identificação retificação", false, false, nullptr},
    {"RECIBO", pl::ftString, 30, "Recibo", false, false, nullptr},
    {"TPEXAMEOCUP", pl::ftInteger, 0, "Exame médico ocupacional", false, false, nullptr},
    {"DTASO", pl::ftDateTime, 0, "Data ASO", false, false, nullptr},
    {"RESASO", pl::ftInteger, 0, "Resultados ASO", false, false, nullptr},
    {"NMMED", pl::ftString, 70, "Nome médico", false, false, nullptr},
    {"NRCRM", pl::ftString, 8, "Iinscrição médico", false, false, nullptr},
    {"UFCRM", pl::ftString, 2, "UF", false, false, nullptr},
    {"CPFRESP", pl::ftString, 11, "Cpf médico responsável", false, false, nullptr},
    {"NMRESP", pl::ftString, 70, "Nome médico responsável", false, false, nullptr},
    {"NRCRMRESP", pl::ftString, 8, "Inscrição médico responsável", false, false, nullptr},
    {"UFCRMRESP", pl::ftString, 2, "UF responsável", false, false, nullptr},
};
// CODIGOMOTIVOAFASTAMENTO is the one entry in the eight tables that names a source column. The
// field lookup uses the long name and the database the short one, so both have to be kept in line
// with the staging table.
const TnColunaRevisao kColunasAfastamentos[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa", false, false, nullptr},
    {"IDEVENTO", pl::ftString, 36, "ID Evento", false, false, nullptr},
    {"CPFTRAB", pl::ftString, 14, "CPF", false, false, nullptr},
    {"MATRICULA", pl::ftString, 30, "Matricula", false, false, nullptr},
    {"CODCATEG", pl::ftInteger, 0, "Categoria ", false, false, nullptr},
    {"DTINIAFAST", pl::ftDate, 0, "Data Início Afastamento", false, true, nullptr},
    {"DTTERMAFAST", pl::ftDate, 0, "Data Termino Afastamento", false, true, nullptr},
    {"CODIGOMOTIVOAFASTAMENTO", pl::ftString, 20, "Código Motivo Afastamento", false, false, "CODMOTAFAST"},
    {"INFOMESMOMTV", pl::ftString, 20, "Mesmo Motivo", false, false, nullptr},
    {"TPACIDTRANSITO", pl::ftString, 20, "Tipo Acidente de Trânsito", false, false, nullptr},
    {"PERAQUISDTINICIO", pl::ftDate, 0, "Início Período Aquisitivo", false, true, nullptr},
    {"PERAQUISDTFIM", pl::ftDate, 0, "Fim Período Aquisitivo", false, true, nullptr},
    {"RECIBO", pl::ftString, 36, "Recibo", false, false, nullptr},
    {"EVENTO", pl::ftString, 30, "Evento", true, false, nullptr},
};


}  // namespace

// Nome is pasted into two identifiers: Rubrica gives the class TnMoxDPImportacaoeSocialXMLRubrica
// and the array kColunasRubrica. A new step thus needs an array with the matching name above its
// use, or it does not compile. The table and order texts are not checked by the compiler and fail
// only when the step loads.
#define PASSO_REVISAO(Nome, TabelaStaging, OrdemStaging, CaptionMenu)                                          \
  class TnMoxDPImportacaoeSocialXML##Nome : public TnMoxDPImportacaoeSocialXMLRevisao {                        \
   public:                                                                                                    \
    static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) { \
      AcaoPaginaImpXML(c, l, e, CaptionMenu);                                                                 \
    }                                                                                                         \
                                                                                                              \
   protected:                                                                                                 \
    std::span<const TnColunaRevisao> Colunas() const override { return kColunas##Nome; }                      \
    const char* Tabela() const override { return TabelaStaging; }                                             \
    const char* Ordem() const override { return OrdemStaging; }                                               \
  };

// The order texts start with CODIGOEMPRESA, the field the dataset is indexed on, and go on with
// the columns that tell the rows of one company apart.
PASSO_REVISAO(Rubrica, "IMPXMLRUBRICARELAC", "CODIGOEMPRESA, CODRUBR", "Importação Rubrica eSocial")
PASSO_REVISAO(Cargo, "IMPXMLCARGORELAC", "CODIGOEMPRESA, SEQ", "Importação Cargos eSocial")
PASSO_REVISAO(AlteracaoCadastral, "IMPXMLALTCADASTRAL", "CODIGOEMPRESA, CPFTRAB, DTALTERACAO", "Importação Alteração Cadastral")
PASSO_REVISAO(AlteracaoCadastralDep, "IMPXMLALTCADASTRALDEP", "CODIGOEMPRESA, CPFTRAB, DTALTERACAO, TPDEP, NMDEP, DTNASCTO", "Importação Alteração Cadastral Dependentes")
PASSO_REVISAO(HistoricosContr, "IMPXMLHISTORICOCONTR", "CODIGOEMPRESA, SEQ", "Importação Histórico Contratos eSocial")
PASSO_REVISAO(Cat, "IMPXMLCAT", "CODIGOEMPRESA, CPFTRAB, DTACID, TPCAT", "Importação CAT")
PASSO_REVISAO(Exames, "IMPXMLEXAMES", "CODIGOEMPRESA, CPFTRAB, TPEXAMEOCUP, DTASO", "Importação Exames")
PASSO_REVISAO(Afastamentos, "IMPXMLAFASTAMENTORELAC", "CODIGOEMPRESA, IDEVENTO", "Importação Afastamentos")

}  // namespace staffdesk

// The macro only defines the classes, so each step also needs its line here to be known by name to
// the registry. The lines stand outside the namespace and therefore use the qualified name.
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLRubrica);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLCargo);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLAlteracaoCadastral);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLAlteracaoCadastralDep);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLHistoricosContr);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLCat);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLExames);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXMLAfastamentos);
