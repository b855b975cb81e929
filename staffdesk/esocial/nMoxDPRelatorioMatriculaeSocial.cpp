// Report of the contracts with their eSocial registration number and the
// state of the admission event that carries it (S-2190, S-2200, S-2300):
// two datasets, the contracts whose bond the government knows and the
// others, written out by the host with the panel's print choices.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/DM.h"
#include "platform/screens/Saidas.h"

namespace staffdesk {

namespace {

// Select list shared by both queries, so each must define the aliases EMP, FL, E and EST. EST
// comes from a left join: with no transaction its STATUS is null, no WHEN matches and PROCESSADO
// falls to 'Não', while ORIGEM becomes an empty text. Status 8 gives 'Sim', 15 gives 'Sim c/ Adv'.
const char kColunas[] =
    "EMP.NOMEEMPRESA, FL.CODIGOESTAB, E.NOMEESTAB, E.INSCRFEDERAL, EST.RECIBO, EST.EVENTO, EST.STATUS, "
    "CAST(CASE WHEN EST.STATUS = 8 THEN 'Sim' WHEN EST.STATUS = 15 THEN 'Sim c/ Adv' ELSE 'Não' END AS "
    "VARCHAR(30)) AS PROCESSADO, CAST(CASE EST.ORIGEMDADO WHEN 1 THEN 'Automático' WHEN 3 THEN 'Importado' WHEN 4 "
    "THEN 'Manual' ELSE '' END AS VARCHAR(40)) AS ORIGEM";

// The admission transactions of an event still in force, with the contract
// their data row names.
std::string Eventos(const char* evento, const char* dados, const char* extra = "") {
  // Returns a parenthesised subquery to be joined under an alias. The transaction filters stay
  // inside it, so a contract without a matching event keeps its row in a left join instead of
  // being removed by the WHERE. The extra text goes straight after the select list, so it must
  // start with a comma and name columns of T or D.
  return std::string("(SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, T.DATA, T.RECIBO, T.EVENTO, T.STATUS, "
                     "T.ORIGEMDADO, D.CODIGOFUNCCONTR") +
         extra + " FROM ESOCIALTRANSACAO T JOIN " + dados +
         " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
         "T.ESCRITURACAO = 1 AND T.EVENTO = '" +
         evento + "' AND T.OPERACAO IN (1, 5) AND T.STATUS IN (0, 1, 3, 6, 8, 11, 15) AND "
                  "T.CODIGOESOCIALTRANSACAOSUB IS NULL)";
}

// Goes into the ON clause of the FUNCLOCAL join, so a contract with no location still appears,
// with the FL and E columns null. With locations dated 01/02 and 01/05, only the 01/05 one joins;
// two rows sharing the latest date would both join. The text relies on the aliases FC and FL.
const char kUltimoLocal[] =
    "FL.DATATRANSF = (SELECT MAX(F2.DATATRANSF) FROM FUNCLOCAL F2 WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
    "F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)";

// The fields shown through their data-dictionary definition, with the
// definition each takes.
const std::pair<const char*, const char*> kCamposDicionario[] = {{"CODIGOEMPRESA", "CODIGOEMPRESA"},
                                                                 {"CODIGOESTAB", "CODIGOESTAB"},
                                                                 {"INSCRFEDERAL", "INSCRFEDERAL"},
                                                                 {"CODIGOFUNCCONTR", "CODIGOFUNCCONTR"},
                                                                 {"STATUS", "STATUSTRANSACAOESOCIAL"}};

// The definitions of the federal inscription (written CNPJ, CPF or CEI by
// its digits) and of a transaction's status (its name), when the
// dictionary does not hold them yet.
void RegistrarDefinicoes() {
  // Runs at every load, so it looks before registering: a definition already in the dictionary is
  // kept as it is, and a second load adds nothing.
  if (!pl::PegarDefinicao("INSCRFEDERAL")) {
    pl::TnDefinicaoCampo d;
    d.Nome = "INSCRFEDERAL";
    d.Caption = "Inscrição Federal";
    d.Tamanho = 18;
    pl::DicionarioDados().Registrar(std::move(d));
  }
  if (!pl::PegarDefinicao("STATUSTRANSACAOESOCIAL")) {
    pl::TnDefinicaoCampo d;
    d.Nome = "STATUSTRANSACAOESOCIAL";
    d.Tipo = pl::TnTipoValor::Opcao;
    d.Caption = "Status";
    const std::vector<std::string>& nomes = pl::TneSocialStatusTransacaoEnum::GetArrayNames();
    // The position in the names array is the stored status code, so empty names are skipped
    // without renumbering the rest. A name at index 8 is written as "name=8;", the form
    // TextoDicionario splits again.
    for (std::size_t i = 0; i < nomes.size(); ++i)
      if (!nomes[i].empty()) d.Opcoes += nomes[i] + "=" + std::to_string(i) + ";";
    pl::DicionarioDados().Registrar(std::move(d));
  }
}

// The text a field's value shows under its definition: the option's name,
// the inscription written out, or the value itself.
std::string TextoDicionario(const pl::TField& f, const char* definicao) {
  // Null and blank values both become an empty text, so neither reaches the option search or the
  // digit count.
  const std::string valor = f.IsNull() ? std::string() : pl::Trim(f.AsString());
  if (valor.empty()) return valor;
  const pl::TnDefinicaoCampo* d = pl::PegarDefinicao(definicao);
  if (d && !d->Opcoes.empty()) {
    for (const std::string& item : pl::StrToStrArray(d->Opcoes, ";")) {
      // The last equals sign separates name from code, so a name that contains one survives:
      // "A=B=3" gives the name "A=B" for the value 3.
      const auto eq = item.rfind('=');
      if (eq != std::string::npos && pl::Trim(item.substr(eq + 1)) == valor) return item.substr(0, eq);
    }
    // A code that no option lists is shown as its number rather than hidden.
    return valor;
  }
  if (pl::SameText(definicao, "INSCRFEDERAL")) {
    // Punctuation is dropped before counting, so an inscription stored with or without its mask
    // gets the same result. The count alone picks the kind; with any other count the function
    // returns the stored text, its punctuation included.
    std::string digitos;
    for (char c : valor)
      if (c >= '0' && c <= '9') digitos += c;
    // 14 digits a CNPJ, 12 a CEI, 11 a CPF; anything else as stored.
    if (digitos.size() == 14) return pl::FormatarInscrFederal(1, digitos);
    if (digitos.size() == 12) return pl::FormatarInscrFederal(2, digitos);
    if (digitos.size() == 11) return pl::FormatarInscrFederal(0, digitos);
  }
  return valor;
}

// A copy of a dataset with the dictionary's fields written as their text.
std::unique_ptr<pl::TnClientDataSet> ComTextos(pl::TnClientDataSet& ds) {
  // A copy is needed because CODIGOEMPRESA, STATUS and other integer fields of the source cannot
  // hold text. In the copy the fields listed in kCamposDicionario become 100-character strings,
  // and the others keep their type and size.
  auto copia = std::make_unique<pl::TnClientDataSet>(ds.Name());
  auto definicao = [](const std::string& campo) -> const char* {
    for (const auto& [c, d] : kCamposDicionario)
      if (pl::SameText(campo, c)) return d;
    return nullptr;
  };
  // Fields are added in the source's order, which lets the row loop below pair source and copy by
  // the same index.
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const pl::TField* f = ds.Fields(i);
    if (definicao(f->FieldName()))
      copia->AddField(f->FieldName(), pl::ftString, 100);
    else
      copia->AddField(f->FieldName(), f->DataType(), f->Size());
  }
  copia->CreateDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    copia->Append();
    for (int i = 0; i < ds.FieldCount(); ++i) {
      const pl::TField* f = ds.Fields(i);
      if (const char* d = definicao(f->FieldName()))
        copia->Fields(i)->SetAsString(TextoDicionario(*f, d));
      else
        copia->Fields(i)->SetValue(f->AsVariant());
      copia->Fields(i)->DisplayLabel = f->DisplayLabel;
    }
    copia->Post();
  }
  // The loop leaves the source at its end, so both datasets are put back on their first row for
  // whoever reads them next.
  ds.First();
  copia->First();
  return copia;
}

}  // namespace

// Executar fills the two datasets and GravarSaidas writes them out, so the load has to come first:
// the datasets have no fields until Carregar creates them. Both stay in the object between the two
// calls.
class TnMoxDPRelatorioMatriculaeSocial : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "100 eSocial\\Funcionários Processados x Matrículas";
    a.SetCaption("Funcionários Processados x Matrículas");
    a.SetControlaDireito(false);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    // The base configures the form first, so the caption and the message tree setting below are
    // applied on top of its work.
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Funcionários Processados x Matrículas";
    SetMsgTreeExibir(false);
  }
  void Executar() override {
    // The base step is outside the try, so its errors pass through unchanged; only failures of
    // Carregar get the prefix below.
    TnDMDovodOroza::Executar();
    try {
      Carregar();
    } catch (const std::exception& e) {
      // The new exception keeps the original message but not its type, so callers see a
      // pl::Exception whatever failed in the load.
      throw pl::Exception(std::string("Erro ao carregar processo Interno:") + e.what());
    }
  }
  // The two datasets, each row with the panel's print choices.
  std::vector<std::string> GravarSaidas() override {
    // The base's outputs come first in the list and this report's two are added after them, linked
    // contracts before the others.
    std::vector<std::string> r = TnDMDovodOroza::GravarSaidas();
    // Printed with the dictionary's texts of codes, inscription and status.
    r.push_back(pl::GravarDataSet(*ComTextos(comVinculo_), ClassName() + "_cdsEventoComVinculo"));
    r.push_back(pl::GravarDataSet(*ComTextos(semVinculo_), ClassName() + "_cdsEventoSemVinculo"));
    return r;
  }
  // Gives the live dataset, not a copy: moving its cursor or editing it affects what GravarSaidas
  // later reads.
  pl::TnClientDataSet& cdsEventoComVinculo() { return comVinculo_; }
  pl::TnClientDataSet& cdsEventoSemVinculo() { return semVinculo_; }

 private:
  static void Criar(pl::TnClientDataSet& ds, const char* nome) {
    // An active dataset already has its fields, so a second run on the same object keeps the
    // structure; Carregar empties the rows separately.
    if (ds.Active()) return;
    ds.SetName(nome);
    // Field names must equal the column aliases of the queries, because Carregar copies by name
    // and a column without a field here is dropped silently.
    ds.AddField("CODIGOEMPRESA", pl::ftInteger);
    ds.AddField("NOMEEMPRESA", pl::ftString, 100);
    ds.AddField("CODIGOESTAB", pl::ftInteger);
    ds.AddField("NOMEESTAB", pl::ftString, 100);
    ds.AddField("INSCRFEDERAL", pl::ftString, 18);
    ds.AddField("CODIGOFUNCCONTR", pl::ftInteger);
    ds.AddField("NOMEFUNC", pl::ftString, 70);
    ds.AddField("MATRICULAESOCIAL", pl::ftString, 30);
    ds.AddField("PROCESSADO", pl::ftString, 30);
    ds.AddField("RECIBO", pl::ftString, 40);
    ds.AddField("EVENTO", pl::ftString, 20);
    ds.AddField("STATUS", pl::ftInteger);
    ds.AddField("ORIGEM", pl::ftString, 40);
    // the print choices of the panel
    ds.AddField("IMPRIMIRLOGOMARCA", pl::ftString, 1);
    ds.AddField("QUEBRAPAGINA", pl::ftInteger);
    ds.AddField("ORDENACAO", pl::ftInteger);
    ds.CreateDataSet();
  }
  // Builds the tail of a WHERE clause that already has a condition, so each piece added here
  // starts with AND. Blank parameters add nothing. Conditions on FL or EST also exclude rows whose
  // left join found nothing: with a processing date given, a contract without an event is not
  // listed.
  std::string Condicoes() const {
    // SqlPreAdmissao replaces the exact text FC.CODIGOEMPRESA in the result, so this spelling has
    // to stay in step with that replacement.
    std::string c = pl::FilterInterval("FC.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa")));
    if (!pl::Trim(Param("pCodigoEstab")).empty()) c += pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(Param("pCodigoEstab")));
    if (!pl::Trim(Param("pContratoEmpregado")).empty())
      c += pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(Param("pContratoEmpregado")));
    // Zero stands for "no date": an empty or unreadable parameter yields it and the filters below
    // are skipped. A valid value loses its time of day.
    auto data = [this](const char* alias) {
      pl::TDateTime d = 0;
      return pl::TryStrToDateTime(pl::Trim(Param(alias)), d) ? pl::DateOf(d) : 0.0;
    };
    if (const pl::TDateTime d = data("pDataInicialAdmissao"); d != 0) c += " AND FC.DATAADM >= " + pl::DataParaSQL(d);
    if (const pl::TDateTime d = data("pDataFinalAdmissao"); d != 0) c += " AND FC.DATAADM <= " + pl::DataParaSQL(d);
    if (const pl::TDateTime d = data("pDataProcessamento"); d != 0) c += " AND EST.DATA = " + pl::DataParaSQL(d);
    // Keeps contracts still open as well as those ended on or after the date. With 01/03, a
    // dismissal on 15/03 stays, one on 28/02 goes, and a null DATADEM stays.
    if (const pl::TDateTime d = data("pListarDemitidosAPartirDe"); d != 0)
      c += " AND (FC.DATADEM >= " + pl::DataParaSQL(d) + " OR FC.DATADEM IS NULL)";
    // The choice tests whether a receipt exists, whereas the PROCESSADO column is worked out from
    // the status. Value 3, like any value other than 1 or 2, adds no condition.
    const std::string p = pl::Trim(Param("pProcessados"));
    if (p == "1") c += " AND NOT EST.RECIBO IS NULL ";
    if (p == "2") c += " AND     EST.RECIBO IS NULL ";
    return c;
  }
  // INTEGRADO is the constant 1, so these rows always land in the linked dataset, even when the
  // contract has no event. The vinculo argument selects the contract types and must agree with the
  // event: Carregar pairs 1 with S-2200 and 0 with S-2300. DISTINCT removes only identical rows,
  // so two transactions with different receipts give two rows.
  std::string SqlContratos(int vinculo, const char* evento, const char* dados) const {
    return std::string("SELECT DISTINCT 1 AS INTEGRADO, FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, "
                       "FC.MATRICULAESOCIAL, ") +
           kColunas +
           " FROM FUNCCONTRATO FC JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = FC.CODIGOEMPRESA JOIN FUNCPESSOA FP ON "
           "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
           "AND TC.VINCULO = " +
           std::to_string(vinculo) +
           " LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = "
           "FC.CODIGOFUNCCONTR AND " +
           kUltimoLocal +
           " LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB LEFT JOIN " +
           Eventos(evento, dados) +
           " EST ON EST.CODIGOEMPRESA = FC.CODIGOEMPRESA AND EST.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR WHERE 1 = 1" +
           Condicoes();
  }
  // Pre-admission records already integrated: the contract is the one of
  // the same person admitted on the record's date, when there is one.
  std::string SqlPreAdmissao() const {
    // INTEGRADO is 1 when the contract found has an S-2200 or S-2300 data row whose transaction is
    // at status 8 or 15. Without a contract FC is null, the comparisons fail and it is 0; COALESCE
    // then takes code, name and registration from the pre-admission record. The S-2190 join also
    // matches CPF and admission date, hence the extra columns asked of Eventos. The company filter
    // moves to FCP because FC.CODIGOEMPRESA is null when no contract was found.
    return std::string(
               "SELECT DISTINCT CASE WHEN EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = "
               "FC.CODIGOEMPRESA AND T.STATUS IN (8, 15) AND (EXISTS (SELECT 1 FROM ESOCIALDADOSS2200 D WHERE "
               "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND "
               "D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) OR EXISTS (SELECT 1 FROM ESOCIALDADOSS2300 D WHERE "
               "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND "
               "D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR))) THEN 1 ELSE 0 END AS INTEGRADO, FCP.CODIGOEMPRESA, "
               "COALESCE(FC.CODIGOFUNCCONTR, FCP.CODIGOFUNCCONTR) AS CODIGOFUNCCONTR, CAST(COALESCE(FP.NOMEFUNC, "
               "FCP.NOMEFUNC) AS VARCHAR(100)) AS NOMEFUNC, COALESCE(FC.MATRICULAESOCIAL, FCP.MATRICULAESOCIAL) AS "
               "MATRICULAESOCIAL, ") +
           kColunas +
           " FROM FUNCCONTRATOPRE FCP JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = FCP.CODIGOEMPRESA LEFT JOIN FUNCPESSOA "
           "FP ON FP.CPFFUNC = FCP.CPFFUNC LEFT JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FCP.CODIGOEMPRESA AND "
           "FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.DATAADM = FCP.DATAADM LEFT JOIN FUNCLOCAL FL ON "
           "FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND " +
           kUltimoLocal +
           " LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB LEFT JOIN " +
           Eventos("S-2190", "ESOCIALDADOSS2190", ", D.CPFFUNC, D.DATAADM") +
           " EST ON EST.CODIGOEMPRESA = FCP.CODIGOEMPRESA AND EST.CODIGOFUNCCONTR = FCP.CODIGOFUNCCONTR AND "
           "EST.CPFFUNC = FCP.CPFFUNC AND EST.DATAADM = FCP.DATAADM WHERE FCP.INTEGRADOFUNCCONTRATO IS NOT NULL" +
           pl::StringReplace(Condicoes(), "FC.CODIGOEMPRESA", "FCP.CODIGOEMPRESA");
  }
  // The captions of the dictionary's definitions, on every field that has
  // one and on the five shown through theirs.
  static void AplicarDicionario(pl::TnClientDataSet& ds) {
    pl::Dicionario(ds);
    // Runs after the general pass so that these captions prevail, STATUS for one taking its
    // caption from STATUSTRANSACAOESOCIAL. FieldByName expects all five fields, so one removed
    // from Criar must leave kCamposDicionario too.
    for (const auto& [campo, definicao] : kCamposDicionario)
      if (const pl::TnDefinicaoCampo* d = pl::PegarDefinicao(definicao); d && !d->Caption.empty())
        ds.FieldByName(campo)->DisplayLabel = d->Caption;
  }
  void Carregar() {
    // The order matters: fields must exist and definitions be registered before captions can be
    // applied to them.
    Criar(comVinculo_, "cdsEventoComVinculo");
    Criar(semVinculo_, "cdsEventoSemVinculo");
    RegistrarDefinicoes();
    AplicarDicionario(comVinculo_);
    AplicarDicionario(semVinculo_);
    // Clears the rows of an earlier run; without this, running the report twice on one object
    // would list everything twice.
    comVinculo_.EmptyDataSet();
    semVinculo_.EmptyDataSet();
    const std::string logo = pl::Trim(Param("pImprimirLogoMarca"));
    // Missing or non-numeric choices become 0, which is "Empresa" for the page break and "Codigo
    // Contrato" for the order.
    const int quebra = pl::StrToIntDef(pl::Trim(Param("pQuebraPagina")), 0);
    const int ordem = pl::StrToIntDef(pl::Trim(Param("pOrdenacao")), 0);
    // Each query removes duplicates only within itself, so one contract can have a row for its
    // S-2190 and another for its S-2200, told apart by EVENTO.
    for (const std::string& sql : {SqlPreAdmissao(), SqlContratos(1, "S-2200", "ESOCIALDADOSS2200"),
                                   SqlContratos(0, "S-2300", "ESOCIALDADOSS2300")}) {
      auto ds = pl::ExecutarSQL(sql);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        // Only the pre-admission query can return 0, so the unlinked dataset holds nothing but
        // pre-admission records.
        pl::TnClientDataSet& alvo = ds->FieldByName("INTEGRADO")->AsInteger() == 1 ? comVinculo_ : semVinculo_;
        alvo.Append();
        for (int i = 0; i < ds->FieldCount(); ++i) {
          pl::TField* f = ds->Fields(i);
          // INTEGRADO only picks the target and has no field there. The remaining columns are
          // matched by name, so their order in the SELECT is free.
          if (f->FieldName() == "INTEGRADO") continue;
          if (pl::TField* d = alvo.FindField(f->FieldName())) d->SetValue(f->AsVariant());
        }
        // The print choices are repeated on every row, since the rows are what is written out.
        // ORDENACAO is just carried along: nothing here sorts the rows.
        alvo.FieldByName("IMPRIMIRLOGOMARCA")->SetAsString(logo);
        alvo.FieldByName("QUEBRAPAGINA")->SetAsInteger(quebra);
        alvo.FieldByName("ORDENACAO")->SetAsInteger(ordem);
        alvo.Post();
      }
    }
    // Appending leaves each cursor on its last row, so both are rewound for the readers.
    comVinculo_.First();
    semVinculo_.First();
  }

  pl::TnClientDataSet comVinculo_, semVinculo_;
  static const pl::ParamItemDef Form[];
};

// Each Alias is the text that Condicoes or Carregar passes to Param, so renaming one means
// changing both places. The numbers in CtrlNameValues are also compared in code: pProcessados 1
// and 2 select the receipt conditions, and its default 3 lists both groups.
const pl::ParamItemDef TnMoxDPRelatorioMatriculaeSocial::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Requerid = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pImprimirLogoMarca", .Caption = "Imprimir Logo Marca", .Dicionario = "DICSIMNAO", .Requerid = true,
     .Value = "0"},
    {.Alias = "pQuebraPagina", .Caption = "Quebra Página", .CtrlNameValues = "Empresa=0;Filial=1", .Requerid = true,
     .Value = "0"},
    {.Alias = "pContratoEmpregado", .Caption = "Contrato do Empregado", .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pDataInicialAdmissao", .Caption = "Data Inicial Admissão", .Dicionario = "DICDATA"},
    {.Alias = "pDataFinalAdmissao", .Caption = "Data Final Admissão", .Dicionario = "DICDATA"},
    {.Alias = "pDataProcessamento", .Caption = "Data Processamento", .Dicionario = "DICDATA"},
    {.Alias = "pListarDemitidosAPartirDe", .Caption = "Listar Demitidos a partir de", .Dicionario = "DICDATA"},
    {.Alias = "pOrdenacao", .Caption = "Ordenar Contrato", .CtrlNameValues = "Codigo Contrato=0;Nome=1",
     .Hint = "Configure a ordenação do relatório."},
    {.Alias = "pProcessados", .Caption = "Exibir Processados", .CtrlNameValues = "Sim=1;Não=2;Ambos=3",
     .Requerid = true, .Value = "3"},
};
// The span takes its length from the array, so a new entry needs no count to update, and the
// static array outlives any span given out.
std::span<const pl::ParamItemDef> TnMoxDPRelatorioMatriculaeSocial::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPRelatorioMatriculaeSocial);
