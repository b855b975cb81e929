// Salary cheque generation: collects and checks the account, the kinds to pay
// and the number range, hands them to the cheque generator and offers to
// print the cheques; or deletes a range of cheques generated before.
#include <memory>
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/salarypayment/nmoxOChequeGer.h"

namespace staffdesk {

namespace {

// What is entered on the panel drives which other items are enabled, and the same items serve two
// modes chosen by OpcaoCheque: 1 generates, 2 deletes. The change handler keeps the enabled state
// in step, ValidarDado checks the entries, and DoProcess runs the generator inside its own
// transaction before refreshing the cheque screens. Only a generation goes on to the printing
// question. The kinds to pay are held in FGerarVlr, which AtualizarTiposCheque must have filled
// before DoProcess passes it on.
bool TemAlgum(const std::string& texto, const char* caracteres) {
  return texto.find_first_of(caracteres) != std::string::npos;
}

}  // namespace

class TnmoxDPChequeGer : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    // The backslash has to be doubled: a single one before 090 would be read as the escape \0, a
    // null character that ends the text right after Cálculo.
    a.Category = "04 Cálculo\\090 Cheques";
    a.SetCaption("Geração Cheques");
    a.MenuIndex = 20;
  }

  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // DoProcess opens and commits a transaction of its own.
    SetNaoCriarTrans(true);
  }

  void DataModuleDestroy() override {
    TnDMDovodOroza::DataModuleDestroy();
    // The generator is released after the base class has finished its own teardown.
    FormDestroy();
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Geração Cheques";
    Item("CodigoEmpresa").SetValue(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")));
    // Starting values: 2 orders by Nominal, and QualBanco 1 below means the bank of the company
    // itself.
    Item("Ordenar").SetValue("2");
    Item("OpcaoCheque").SetValue("1");  // the change handler follows
    Item("QualBanco").SetValue("1");
    // The lambda captures this panel by pointer, so it must not be called once the panel is gone.
    // It replaces the lookup condition with one narrowed to the values on the panel at the moment
    // of the lookup.
    EdFindFieldControl("NumeroConta1").OnFiltroLookup = [this](pl::TnFraControle&, std::string& condicao) {
      condicao = FiltroConta(condicao);
    };
    // No value is given to GerarVlr here, so its change handler has not been triggered by this
    // method. The direct call sets FGerarVlr and the state of Funcs and Tercs for the first
    // display.
    AtualizarTiposCheque();
  }

  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    const std::string alias = pl::UpperCase(item.Alias);
    if (alias == "CODIGOESTAB") {
      // Choosing the branch overwrites whatever was selected in Estabs, and clearing it passes on
      // an empty text. Estabs can still be edited afterwards.
      Item("Estabs").SetValue(item.GetAsString());
    } else if (alias == "OPCAOCHEQUE") {
      // Only the value 1 counts as generating; a blank choice is treated like deletion. With 1,
      // the items of the first list are enabled and the cheque range is disabled and not required.
      // With 2 it is the reverse, so a required but disabled range cannot remain.
      const bool gerar = !item.IsNull() && item.GetAsInteger() == 1;
      for (const char* a : {"QualBanco", "NumeroCheque1", "PensaoJud", "GerarVlr", "DataGerac", "CodigoPerCalc",
                            "DataInicial", "DataFinal", "Funcs", "Tercs", "Estabs", "Organs", "Ordenar"})
        EdEnabledField(a, gerar);
      for (const char* a : {"NumeroChequeIni", "NumeroChequeFin"}) {
        EdEnabledField(a, !gerar);
        EdRequiredField(a, !gerar);
      }
    } else if (alias == "GERARVLR") {
      AtualizarTiposCheque();
    } else if (alias == "NUMEROCONTA1" || alias == "NUMEROCHEQUE1") {
      std::string texto = item.GetAsString();
      // Hyphens are dropped for the account only: 1234-5 becomes 12345. SetValue then runs this
      // handler again, and that inner call checks the digits, so this one returns. The recursion
      // stops there because no hyphen is left. In NumeroCheque1 a hyphen is refused by the digit
      // check.
      if (alias == "NUMEROCONTA1" && texto.find('-') != std::string::npos) {
        std::erase(texto, '-');
        item.SetValue(texto);  // fires this handler again, without hyphens
        return;
      }
      // The desktop field takes only the digits 0 to 9.
      if (texto.find_first_not_of("0123456789") != std::string::npos)
        throw pl::EnParam(item, item.Caption + ": informe apenas os dígitos de 0 a 9.");
    }
  }

  // Only these checks, in this order: the framework's own (required items
  // among them) are not run.
  void ValidarDado() override {
    // The first failing check throws, so the user sees one message at a time, attached to the item
    // concerned.
    if (Item("AgenciaEmpresa").IsNull()) throw pl::EnParam(Item("AgenciaEmpresa"), "Número da Agência Inválido!");
    // Inteiro turns blank or non-numeric text into 0, so comparing with 1 refuses those as well as
    // zero and negative numbers.
    if (Inteiro("CodigoEmpresa") < 1) throw pl::EnParam(Item("CodigoEmpresa"), "Código da Empresa inválido!");
    if (Inteiro("CodigoEstab") < 1) throw pl::EnParam(Item("CodigoEstab"), "Código da Filial Inválido!");
    // Blank dates count as 0. With both blank, as can happen in a deletion, 0 is not below 0 and
    // the check passes; with only the final date blank, it fails. Equal dates are accepted as a
    // one-day period.
    if (Data("DataFinal") < Data("DataInicial"))
      throw pl::EnParam(Item("DataFinal"), "Data final não pode ser menor que data inicial");
    // The generation date and first cheque number matter only in generation mode. The account
    // check further down applies to both modes.
    const bool gerar = Inteiro("OpcaoCheque") == 1;
    if (gerar && Item("DataGerac").IsNull())
      throw pl::EnParam(Item("DataGerac"), "Data da Geração deve ser uma data válida!");
    if (gerar && Inteiro("NumeroCheque1") < 1)
      throw pl::EnParam(Item("NumeroCheque1"), "Número do Cheque deve ser maior que Zero!");
    if (Inteiro("NumeroConta1") < 1)
      throw pl::EnParam(Item("NumeroConta1"), "Número da Conta deve ser maior que Zero!");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    DoProcess();
  }

  // The printing question after a generation: one or two columns, or none.
  void RunReport() {
    // The result is the position of the chosen button: 0 for one column, 1 for two. Anything else
    // ends the method without a report.
    const int r = pl::nMessageDlg(
        GetForm().Caption + "\n\nDeseja imprimir os Cheques?", pl::mtInformation,
        {"Sim, Uma Coluna", "Sim, Duas Colunas", "Não"}, 0, 2);
    if (r != 0 && r != 1) return;
    std::vector<std::pair<std::string, std::string>> valores;
    // Each pair links a report parameter to the panel item that fills it. The first entry is
    // spelled as std::pair to fix the element type, and the other braces convert to it. The
    // starting number comes from NumeroCheque1, the number the generation began with, not from the
    // range used for deletion.
    for (const auto& [nome, alias] : {std::pair{"pCodigoEmpresa", "CodigoEmpresa"}, {"pCodigoEstab", "CodigoEstab"},
                                      {"pClassifOrgan", "Organs"}, {"pCodigoBanco", "CodigoBanco"},
                                      {"pNumeroAgencia", "AgenciaEmpresa"}, {"pNumeroConta1", "NumeroConta1"},
                                      {"pNumeroChequeIni", "NumeroCheque1"}, {"pDataEmissaoIni", "DataGerac"}})
      valores.emplace_back(nome, Item(alias).GetText());
    pl::ReportSink().Relatorio(r == 0 ? "nmoxRRChequeUnibanco" : "nmoxRRCheque2Col", valores, {});
  }

 private:
  // Blank or unreadable text gives 0, which the checks in ValidarDado treat as missing.
  int Inteiro(const char* alias) { return pl::StrToIntDef(pl::Trim(Param(alias)), 0); }
  pl::TDateTime Data(const char* alias) {
    pl::TnpqParamItem& item = Item(alias);
    return item.IsNull() ? 0 : item.GetAsDate();
  }

  // An empty GerarVlr enables both employees and third parties. Otherwise 1, 2 or 3 enables Funcs
  // and 4 enables Tercs: with 4 alone, Funcs is disabled, not required and emptied. Emptying
  // matters because DoProcess passes both lists on, even when an item is disabled.
  void AtualizarTiposCheque() {
    FGerarVlr = Param("GerarVlr");
    const bool funcs = FGerarVlr.empty() || TemAlgum(FGerarVlr, "123");
    const bool tercs = FGerarVlr.empty() || TemAlgum(FGerarVlr, "4");
    for (const auto& [alias, on] : {std::pair{"Funcs", funcs}, {"Tercs", tercs}}) {
      EdEnabledField(alias, on);
      EdRequiredField(alias, on);
      if (!on) Item(alias).Clear();
    }
  }

  // The accounts of the company, branch, bank and agency on the panel (an
  // empty item: the accounts without it).
  std::string FiltroConta(const std::string& condicao) {
    // A condition already present is kept and extended with AND; if it is empty, the first
    // comparison starts the text without one.
    std::string f = condicao;
    for (const auto& [coluna, alias] : {std::pair{"CODIGOEMPRESA", "CodigoEmpresa"}, {"CODIGOESTAB", "CodigoEstab"},
                                        {"CODIGOBANCO", "CodigoBanco"}, {"NUMEROAGENCIA", "AgenciaEmpresa"}}) {
      if (!f.empty()) f += " AND ";
      const pl::TnpqParamItem& item = Item(alias);
      // A null item needs IS NULL, since in SQL a comparison with = NULL is never true. With
      // company 1 and no bank, the text contains T_T.CODIGOEMPRESA = 1 and T_T.CODIGOBANCO IS
      // NULL.
      f += std::string("T_T.") + coluna +
           (item.IsNull() ? std::string(" IS NULL") : " = " + pl::ValorParaSQL(item.GetAsVariant()));
    }
    return f;
  }

  void DoProcess() {
    {
      // Only a generation that went through is kept: a failure half-way
      // would leave the first payees' cheques, and their numbers, behind.
      pl::TTransacao transacao;
      // Created on the first run and reused by later ones until FormDestroy.
      if (!FSou) FSou = std::make_unique<TmoxOChequeGer>();
      // Both modes go through this one call: the first cheque number and the deletion range are
      // always passed, together with OpcaoCheque. The arguments are matched by position and many
      // are plain integers, so the compiler would not notice two of them swapped.
      FSou->Executar(Inteiro("CodigoEmpresa"), Inteiro("CodigoEstab"), Inteiro("CodigoBanco"),
                     Inteiro("AgenciaEmpresa"), Inteiro("NumeroConta1"), Inteiro("NumeroCheque1"),
                     Item("PensaoJud").GetAsBoolean(), FGerarVlr, Data("DataGerac"), Data("DataInicial"),
                     Data("DataFinal"), Param("Funcs"), Param("Tercs"), Param("Organs"), Inteiro("Ordenar"),
                     Inteiro("NumeroChequeIni"), Inteiro("NumeroChequeFin"), Inteiro("OpcaoCheque"),
                     Inteiro("CodigoPerCalc"), Param("Estabs"), Inteiro("QualBanco"));
      // Reached only if Executar did not throw; deletions are committed here too.
      transacao.Commit();
    }
    // The refresh uses the current company of the session, which may differ from the one chosen in
    // CodigoEmpresa.
    const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0);
    for (const char* tela : {"TnMoxDMCheque", "TnMoxDCCheque"}) pl::AtualizarDM(tela, "", empresa);
    if (Inteiro("OpcaoCheque") == 1) RunReport();
  }

  // Resetting an empty pointer does nothing, so this also works when no run ever took place.
  void FormDestroy() { FSou.reset(); }

  std::unique_ptr<TmoxOChequeGer> FSou;
  // Copy of GerarVlr as of the last AtualizarTiposCheque; DoProcess reads this and not the item.
  std::string FGerarVlr;

  // The Requerid marks are starting values: the handlers change them at run time for the cheque
  // range, Funcs and Tercs. The codes 1 to 4 of GerarVlr are the ones AtualizarTiposCheque
  // searches for, so a new kind must be added in both places.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true,
       .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "CodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .Consult = "nkivDCEstab",
       .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "CodigoBanco", .Caption = "Banco", .Dicionario = "CodigoBanco", .Consult = "nkivDCBanco",
       .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "AgenciaEmpresa", .Caption = "Agência da Empresa", .Dicionario = "NumeroAgencia", .Requerid = true,
       .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "NumeroConta1", .Caption = "Número da Conta", .CtrlType = pl::ntcLinkEdit,
       .Consult = "nMoxDCEstabAgencia", .ConsultFields = "NumeroConta", .Requerid = true,
       .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "OpcaoCheque", .Caption = "Gerar / Excluir", .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "Gerar Cheques=1;Excluir Cheques Gerados Anteriormente=2", .Requerid = true},
      {.Alias = "NumeroChequeIni", .Caption = "Cheque Inicial", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "NumeroChequeFin", .Caption = "Cheque Final", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "QualBanco", .Caption = "Qual Banco", .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "Mesmo da Empresa=1;Todos=2", .Requerid = true},
      {.Alias = "NumeroCheque1", .Caption = "Cheque", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "CodigoPerCalc", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo"},
      {.Alias = "PensaoJud", .Caption = "Pensão Judicial", .Dicionario = "DICSIMNAO", .CtrlType = pl::ntcComboBox,
       .Requerid = true},
      {.Alias = "GerarVlr", .Caption = "Gerar", .CtrlType = pl::ntcCheckListBox,
       .CtrlNameValues = "Salários=1;Férias=2;Rescisão=3;Terceiros=4"},
      {.Alias = "DataGerac", .Caption = "Data de Geração", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "DataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "Funcs", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
       .Requerid = true},
      {.Alias = "Tercs", .Caption = "Terceiros", .Dicionario = "CodigoTerc", .ConsultMultSelect = true,
       .Requerid = true},
      {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
      {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true},
      {.Alias = "Ordenar", .Caption = "Ordenar", .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "Número=1;Nominal=2;Funcionário=3;Organograma+Funcionário=4;Organograma+Nominal=5"},
  };
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPChequeGer);
