/*
 * Reads a ";"-separated loan file into the in-memory grid FDados and, on a separate command, turns
 * the grid's rows into vouchers through TnMoxUtilValeBase. Executar refills the grid, matching
 * lines to an establishment and a contract of the chosen company; lines that fail a check are
 * reported and left out. nActPersistirDadosExecute works from the grid alone, in up to two passes,
 * and removes the rows it has dealt with. The column names set in CriarCampos tie these steps
 * together.
 */
#include "staffdesk/exports-imports/imports/nMoxDPImportacaoeConsignado.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/shared-rules/nMoxUtilValeBase.h"

namespace staffdesk {

namespace {

// The fields of one line: ";"-separated, a field in double quotes may hold
// ";" and a doubled quote stands for one.
std::vector<std::string> Campos(const std::string& linha) {
  // Starts with one empty field, so n separators outside quotes always give n + 1 fields. For
  // example a;"b;""c"""; gives three: a, then b;"c", then an empty one.
  std::vector<std::string> r(1);
  bool aspas = false;
  for (std::size_t i = 0; i < linha.size(); ++i) {
    const char c = linha[i];
    if (aspas) {
      // The doubled quote has to be tested before the single one, which would otherwise close the
      // field halfway.
      if (c == '"' && i + 1 < linha.size() && linha[i + 1] == '"') {
        r.back() += '"';
        ++i;
      } else if (c == '"') {
        aspas = false;
      } else {
        r.back() += c;
      }
    } else if (c == '"') {
      aspas = true;
    } else if (c == ';') {
      r.emplace_back();
    } else {
      r.back() += c;
    }
  }
  return r;
}

// Splits at CR, LF or CR LF. Empty lines are kept, because Executar derives the reported line
// number from the index: "a\r\n\r\nb" gives "a", "" and "b". A break at the very end adds no
// further line.
std::vector<std::string> Linhas(const std::string& t) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t f = t.find_first_of("\r\n", i);
    if (f == std::string::npos) f = t.size();
    r.push_back(t.substr(i, f - i));
    // Steps over the LF of a CR LF pair, which would otherwise count as an extra empty line.
    if (f < t.size() && t[f] == '\r' && f + 1 < t.size() && t[f + 1] == '\n') ++f;
    i = f + 1;
  }
  return r;
}

// Text that is no whole number counts as 0, so a bad numeric field does not reject its line here.
int Inteiro(const std::string& s) { return pl::StrToIntDef(pl::Trim(s), 0); }

// Text that is not a date by itself is tried again as the first day of a month: "05/2025" becomes
// "01/05/2025". An answer of 0 means unreadable, and Executar stores it as null.
pl::TDateTime Competencia(const std::string& s) {
  pl::TDateTime d{};
  if (pl::TryStrToDateTime(pl::Trim(s), d)) return d;
  if (pl::TryStrToDateTime("01/" + s, d)) return d;
  return 0;
}

// "1,234.56" -> 1234.56: commas between thousands, a decimal point.
double Valor(const std::string& s) {
  // The order matters: "1,234.56" first loses its thousands comma and becomes "1234.56", then the
  // point turns into the decimal comma, "1234,56". The other way round the decimal separator would
  // be erased too. Unreadable text gives 0.
  std::string t = s;
  std::erase(t, ',');
  std::replace(t.begin(), t.end(), '.', ',');
  double v = 0;
  return pl::TryStrToFloat(pl::Trim(t), v) ? v : 0;
}

// Pads on the left to eleven digits before formatting, so "1234567890" is taken as 01234567890.
// The formatted text is also part of the key of the contract lookup.
std::string Cpf(const std::string& s) {
  std::string d = pl::LimparStrToInteger(s);
  if (d.size() < 11) d.insert(0, 11 - d.size(), '0');
  return pl::FormatarInscrFederal(0, d);
}

// The file's employer inscription by its kind (1 CNPJ, 2 CPF, 3 CNO).
std::string Inscricao(int tipo, const std::string& s) {
  std::string d = pl::LimparStrToInteger(s);
  switch (tipo) {
    case 1:
      // Up to ten digits are taken as the root of a CNPJ. "1234567" is padded on the left to
      // "01234567" and on the right to "01234567000000", formatted as "01.234.567/0000-00" and cut
      // to its first ten characters, "01.234.567". Executar searches with that as a prefix, so it
      // finds the establishments under the root.
      if (d.size() <= 10) {
        if (d.size() < 8) d.insert(0, 8 - d.size(), '0');
        if (d.size() < 14) d.append(14 - d.size(), '0');
        return pl::FormatarInscrFederal(1, d).substr(0, 10);
      }
      return pl::FormatarInscrFederal(1, d);
    case 2: return pl::FormatarInscrFederal(0, d);
    case 3: return pl::FormatarInscrFederal(2, d);
    default: return pl::FormatarInscrFederal(1, d);
  }
}

// The establishment matched to a file inscription. CodigoEmpresa 0 means that none was found,
// which Executar relies on.
struct TValorEmpresa {
  int CodigoEmpresa = 0;
  std::string InscricaoFederalBanco;
};
struct TValorContrato {
  int CodigoFuncContrato = 0;
  std::string NomeFuncionario;
};
// A contract of the company that a file line may match. Categoria is 0 when the database has null
// there.
struct TCandidato {
  int Codigo = 0;
  std::string Nome;
  int Categoria = 0;
  std::string Matricula;
};

}  // namespace

// The aliases are the keys that Param and Item use in this class. pCompet carries the code of a
// calculation period, not a date; the save looks up its COMPET from that code.
const pl::ParamItemDef TnMoxDPImportacaoeConsignado::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCompet", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo", .Requerid = true},
    {.Alias = "pCodigoTipoVale", .Caption = "Tipo de Desconto", .Dicionario = "CODIGOTIPOVALE", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pArquivoAbrir", .Caption = "Arquivo", .Dicionario = "DICARQUIVOABRIR", .Requerid = true},
};

void TnMoxDPImportacaoeConsignado::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\060 Vales";
  a.SetCaption("Importação Empréstimo Crédito Trabalhador");
  a.MenuIndex = 40;
  a.ControlaDireito = true;
}

// The columns exist from construction on, so DepoisConfigurar can bind the grid to FDados.
TnMoxDPImportacaoeConsignado::TnMoxDPImportacaoeConsignado() { CriarCampos(); }

std::span<const pl::ParamItemDef> TnMoxDPImportacaoeConsignado::FormParams() const { return Form; }

// The order of the column list is binding: Executar fills the rows by position with AppendRecord,
// so a column added or moved here needs the same change there. ParametrosDaLinha reads by name and
// is not affected by the order.
void TnMoxDPImportacaoeConsignado::CriarCampos() {
  FDados.SetName("nClientDataSetDadosArquivo");
  // Name, type, size, label ("" the dictionary's) and whether the grid shows it.
  struct {
    const char* nome;
    pl::TFieldType tipo;
    int tamanho;
    const char* rotulo;
    bool visivel;
  } const campos[] = {
      {"CODIGOEMPRESA", pl::ftInteger, 0, "", false},
      {"CODIGOFUNCCONTRATO", pl::ftInteger, 0, "", true},
      {"NOMEFUNCCONTR", pl::ftString, 100, "Nome Funcionário", true},
      {"IFCONCESSORACODIGO", pl::ftInteger, 0, "Código Instituição Financeira", true},
      {"IFCONCESSORADESCRICAO", pl::ftString, 100, "Nome Instituição Financeira", true},
      {"CONTRATO", pl::ftString, 15, "Número Contrato", true},
      {"CPF", pl::ftString, 25, "", false},
      {"MATRICULA", pl::ftString, 40, "Matrícula", false},
      {"INSCRICAOEMPREGADORCODIGO", pl::ftInteger, 0, "Código Empregador", false},
      {"INSCRICAOEMPREGADORDESCRICAO", pl::ftString, 80, "Nome Empregador", false},
      {"NUMEROINSCRICAOEMPREGADOR", pl::ftString, 25, "Inscrição Empregador", false},
      {"NOMETRABALHADOR", pl::ftString, 100, "Nome Trabalhador", false},
      {"NOMEEMPREGADOR", pl::ftString, 100, "Nome Empregador", false},
      {"DATAINICIOCONTRATO", pl::ftDateTime, 0, "Início Contrato", true},
      {"DATAFIMCONTRATO", pl::ftDateTime, 0, "Fim Contrato", true},
      {"COMPETENCIAINICIODESCONTO", pl::ftDateTime, 0, "Início Desconto", true},
      {"COMPETENCIAFIMDESCONTO", pl::ftDateTime, 0, "Fim Desconto", true},
      {"TOTALPARCELAS", pl::ftFloat, 0, "Total Parcelas", true},
      {"VALORPARCELA", pl::ftFloat, 0, "Valor Parcela", true},
      {"VALOREMPRESTIMO", pl::ftFloat, 0, "Valor Empréstimo", true},
      {"VALORLIBERADO", pl::ftFloat, 0, "Valor Liberado", true},
      {"QTDPAGAMENTOS", pl::ftInteger, 0, "Qtd. Pagamentos", false},
      {"QTDESCRITURACOES", pl::ftInteger, 0, "Qtd. Escriturações", false},
      {"COMPETENCIAARQUIVO", pl::ftDateTime, 0, "Competência", true},
      {"CATEGORIATRABALHADOR", pl::ftInteger, 0, "Categoria Trabalhador", true},
      {"CATEGORIATRABALHADORDESCRICAO", pl::ftString, 300, "Categoria Trabalhador Descrição", true},
  };
  // Three steps in a fixed order: define the columns, create the dataset, then set label and
  // visibility on its field objects.
  for (const auto& c : campos) FDados.AddField(c.nome, c.tipo, c.tamanho);
  FDados.CreateDataSet();
  for (const auto& c : campos) {
    pl::TField* f = FDados.FieldByName(c.nome);
    if (*c.rotulo) f->DisplayLabel = c.rotulo;
    f->Visible = c.visivel;
  }
}

void TnMoxDPImportacaoeConsignado::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnMoxDPImportacaoeConsignado::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.CriarGrade(&FDados, "nClientDataSetDadosArquivo");
  // The grid is made in both modes, the save button only when EhHttpExe answers false.
  if (!pl::EhHttpExe())
    form.CriarToolButton("nActPersistirDados", "Persistir", 8, [this] { nActPersistirDadosExecute(); }, "F4");
}

void TnMoxDPImportacaoeConsignado::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  // The chosen discount type must exist in the company and have TPDESC 1. A missing row, a null or
  // another number raises an error tied to the pCodigoTipoVale field.
  auto ds = pl::ExecutarSQL("SELECT TPDESC FROM TIPOVALE WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOTIPOVALE = "
                            ":pCodigoTipoVale",
                            pl::Variant({pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0),
                                         pl::StrToIntDef(pl::Trim(Param("pCodigoTipoVale")), 0)}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull() || ds->Fields(0)->AsInteger() != 1)
    throw pl::EnParam(Item("pCodigoTipoVale"),
                      "No campo Tipo de Desconto deve ser demonstrado para o usuário apenas os registros que estão "
                      "configurados com a opção 1- eConsignado.");
}

void TnMoxDPImportacaoeConsignado::Executar() {
  pl::TnDMDovodOroza::Executar();
  pl::TnAviso aviso(GetMsgTreeLista());
  // The bound controls stay off while the rows are loaded. Both ways out, the catch and the normal
  // end, have to switch them on again.
  FDados.DisableControls();
  FDados.EmptyDataSet();
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  // Employer inscriptions already matched, kept so that a repeated one costs no second query.
  // Inscriptions without a match are not kept, so their lines are looked up and reported one by
  // one.
  std::vector<std::pair<std::string, TValorEmpresa>> empregadores;
  // The contracts already matched, by (CPF, registration, category): looked
  // up for every line of the file.
  std::map<std::tuple<std::string, std::string, int>, TValorContrato> contratos;
  // The company's contracts by the worker's CPF digits, read once.
  std::map<std::string, std::vector<TCandidato>> porCpf;
  // A flag of its own, because an empty porCpf does not tell "not read yet" from "company without
  // contracts"; the latter would otherwise be queried for line after line.
  bool lidos = false;
  auto candidatos = [&]() -> const std::map<std::string, std::vector<TCandidato>>& {
    if (!lidos) {
      auto ds = pl::ExecutarSQL("SELECT F2.CPFFUNC, F.CODIGOFUNCCONTR, F2.NOMEFUNC, F.CATEGESOCIAL, F.MATRICULAESOCIAL "
                                "FROM FUNCCONTRATO F JOIN FUNCPESSOA F2 ON F2.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
                                "WHERE F.CODIGOEMPRESA = :pCodigoEmpresa ORDER BY F.CODIGOFUNCCONTR",
                                pl::Variant(empresa));
      for (ds->First(); !ds->Eof(); ds->Next())
        porCpf[pl::LimparStrToInteger(ds->Fields(0)->AsString())].push_back(
            {ds->Fields(1)->AsInteger(), ds->Fields(2)->AsString(),
             ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger(), ds->Fields(4)->AsString()});
      lidos = true;
    }
    return porCpf;
  };
  try {
    const std::vector<std::string> linhas = Linhas(pl::LerArquivo(pl::Trim(Param("pArquivoAbrir"))));
    // Starts at 1 because the first line is passed over as a heading. The number shown to the user
    // counts from one, so index 1 is reported as "Linha 2".
    for (std::size_t n = 1; n < linhas.size(); ++n) {
      if (pl::Trim(linhas[n]).empty()) continue;
      const std::string numero = std::to_string(n + 1);
      // The highest index used below is 22, hence the minimum of 23 fields. Further fields are
      // ignored.
      const std::vector<std::string> c = Campos(linhas[n]);
      // A short line is reported and the reading goes on.
      if (c.size() < 23) {
        MsgTree(pl::ntMsgAviso, "Linha " + numero + ": quantidade de campos inválida.");
        continue;
      }
      pl::TDateTime inicio{}, fim{};
      if (!pl::TryStrToDateTime(pl::Trim(c[10]), inicio) || !pl::TryStrToDateTime(pl::Trim(c[11]), fim)) {
        // The first date is parsed again only to choose which text to quote: when it is readable,
        // the second one must be the bad one.
        MsgTree(pl::ntMsgAviso, "Linha " + numero + ": data do contrato inválida (\"" +
                                    (pl::TryStrToDateTime(pl::Trim(c[10]), inicio) ? c[11] : c[10]) + "\").");
        continue;
      }
      const int tipoInscr = Inteiro(c[5]);
      const std::string inscr = Inscricao(tipoInscr, c[7]);
      TValorEmpresa emp;
      auto e = std::find_if(empregadores.begin(), empregadores.end(), [&](const auto& x) { return x.first == inscr; });
      if (e != empregadores.end()) {
        emp = e->second;
      } else {
        // The register may keep the inscription with or without its mask:
        // both forms are looked for.
        const std::string digitos = pl::LimparStrToInteger(inscr);
        std::unique_ptr<pl::TnClientDataSet> ds;
        // For a CNPJ the search is by prefix, so the root "12.345.678" also finds
        // "12.345.678/0001-90", and "12345678" finds the unmasked form. The other kinds need an
        // exact match, and a CPF may also stand in CPFRESPCNO.
        if (tipoInscr == 1)
          ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, INSCRFEDERAL FROM ESTAB WHERE INSCRFEDERAL LIKE CAST(:pInscricao AS "
                               "VARCHAR(60)) OR INSCRFEDERAL LIKE CAST(:pDigitos AS VARCHAR(60)) ORDER BY CODIGOEMPRESA, CODIGOESTAB",
                               pl::Variant({inscr + "%", digitos + "%"}));
        else if (tipoInscr == 2)
          ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, INSCRFEDERAL FROM ESTAB WHERE INSCRFEDERAL IN (CAST(:pInscricao "
                               "AS VARCHAR(60)), CAST(:pDigitos AS VARCHAR(60))) OR CPFRESPCNO IN (CAST(:pInscricao AS "
                               "VARCHAR(60)), CAST(:pDigitos AS VARCHAR(60))) ORDER BY CODIGOEMPRESA, "
                               "CODIGOESTAB",
                               pl::Variant({inscr, digitos}));
        else
          ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, INSCRFEDERAL FROM ESTAB WHERE INSCRFEDERAL IN (CAST(:pInscricao "
                               "AS VARCHAR(60)), CAST(:pDigitos AS VARCHAR(60))) ORDER BY CODIGOEMPRESA, CODIGOESTAB",
                               pl::Variant({inscr, digitos}));
        // The query runs over the establishments of all companies, but just those of the selected
        // company count. With the given sorting, its lowest matching CODIGOESTAB supplies the
        // inscription kept for the grid.
        for (ds->First(); !ds->Eof(); ds->Next())
          if (ds->Fields(0)->AsInteger() == empresa) {
            emp = {empresa, ds->Fields(1)->AsString()};
            break;
          }
        if (emp.CodigoEmpresa == 0) {
          MsgTree(pl::ntMsgAviso,
                  "Tipo de Inscrição do Empregador é diferente do Tipo de Inscrição da Empresa selecionada. (" +
                      inscr + ")");
          continue;
        }
        empregadores.emplace_back(inscr, emp);
      }
      const std::string cpf = Cpf(c[3]);
      // The key holds the file's own registration and category, so a line that differs in either
      // is checked anew instead of reusing an earlier match.
      const auto chave = std::make_tuple(cpf, c[4], Inteiro(c[20]));
      TValorContrato ct;
      if (auto k = contratos.find(chave); k != contratos.end()) {
        ct = k->second;
      } else {
        // The first contract of the worker in the company (with the
        // registration when the file gives one).
        const TCandidato* achado = nullptr;
        // Candidates were read in the order of CODIGOFUNCCONTR, so the lowest code wins. The
        // pointer kept in achado stays valid because porCpf does not change after its single read.
        if (auto lista = candidatos().find(pl::LimparStrToInteger(cpf)); lista != candidatos().end())
          for (const TCandidato& x : lista->second)
            if (pl::Trim(c[4]).empty() || x.Matricula == c[4]) {
              achado = &x;
              break;
            }
        if (!achado || achado->Codigo == 0 || pl::Trim(achado->Nome).empty()) {
          MsgTree(pl::ntMsgAviso, "Registro não importado: Contrato com CPF (" + cpf +
                                      "), está com a Matrícula eSocial divergente.");
          continue;
        }
        if (achado->Categoria != Inteiro(c[20])) {
          MsgTree(pl::ntMsgAviso, "Registro não importado: Contrato com CPF (" + cpf +
                                      "), está com a Categoria eSocial divergente.");
          continue;
        }
        ct = {achado->Codigo, achado->Nome};
        // Stored only after both the registration and the category have passed, so a rejected
        // line's twin is tested again and gets a message of its own.
        contratos.emplace(chave, ct);
      }
      // Turns the 0 of an unreadable competence into null, so that the grid does not show the
      // calendar's base date.
      auto data = [](pl::TDateTime d) { return d == 0 ? pl::Variant::Null() : pl::Variant::FromDate(d); };
      // The values follow the columns of CriarCampos, not the order of the file: c[22], the
      // competence, goes in before c[20] and c[21], the category and its description.
      FDados.AppendRecord({emp.CodigoEmpresa, ct.CodigoFuncContrato, ct.NomeFuncionario, Inteiro(c[0]), c[1], c[2], cpf,
                           c[4], tipoInscr, c[6], emp.InscricaoFederalBanco, c[8], c[9], data(inicio), data(fim),
                           data(Competencia(c[12])), data(Competencia(c[13])), Valor(c[14]), Valor(c[15]),
                           Valor(c[16]), Valor(c[17]), Inteiro(c[18]), Inteiro(c[19]), data(Competencia(c[22])),
                           Inteiro(c[20]), c[21]});
    }
  } catch (...) {
    // Rows added before the failure stay in the grid. The controls are switched on again before
    // the error goes on to the caller.
    FDados.First();
    FDados.EnableControls();
    throw;
  }
  FDados.First();
  FDados.EnableControls();
  // The confirmation needs at least one loaded row; without one, just the messages about rejected
  // lines are left to show.
  if (FDados.RecordCount() > 0) aviso.AddConfirmacao("Empréstimos lidos com sucesso.");
  aviso.Listar();
}

// Builds the voucher parameters from the row the cursor of FDados stands on, so the caller has to
// position it first. Null dates are passed as 0.
std::unique_ptr<TnMoxUtilValeParams> TnMoxDPImportacaoeConsignado::ParametrosDaLinha() {
  auto f = [&](const char* n) { return FDados.FieldByName(n); };
  auto data = [&](const char* n) { return f(n)->IsNull() ? pl::TDateTime(0) : f(n)->AsDateTime(); };
  const pl::TDateTime ini = data("COMPETENCIAINICIODESCONTO"), fimC = data("COMPETENCIAFIMDESCONTO");
  int a1 = 0, m1 = 0, d1 = 0, a2 = 0, m2 = 0, d2 = 0;
  pl::DecodeDate(ini, a1, m1, d1);
  pl::DecodeDate(fimC, a2, m2, d2);
  // Counts the months with both ends included: from 11/2024 to 02/2025 it is (2025 - 2024) * 12 +
  // 2 - 11 + 1 = 4.
  const int parcelas = (a2 - a1) * 12 + m2 - m1 + 1;
  auto p = TnMoxUtilValeParams::New();
  // ValorLiquido is the instalment times the months counted above, for example 150.00 * 4 =
  // 600.00. The file's TOTALPARCELAS plays no part in it and is passed on separately, with its
  // decimals cut off. The contract's start date serves both as DataVale and as DataInicioContrat.
  p->CodigoEmpresa(f("CODIGOEMPRESA")->AsInteger())
      .CodigoFuncContr(f("CODIGOFUNCCONTRATO")->AsInteger())
      .NomeFuncContr(f("NOMEFUNCCONTR")->AsString())
      .CodigoTipoVale(pl::StrToIntDef(pl::Trim(Param("pCodigoTipoVale")), 0))
      .DataVale(data("DATAINICIOCONTRATO"))
      .NumeroParcela(parcelas)
      .InstFinanc(f("IFCONCESSORACODIGO")->AsInteger())
      .NrDoc(f("CONTRATO")->AsString())
      .DataInicioContrat(data("DATAINICIOCONTRATO"))
      .DataFimContrato(data("DATAFIMCONTRATO"))
      .CompetInicial(ini)
      .CompetFinal(fimC)
      .TotalParcelas(static_cast<int>(f("TOTALPARCELAS")->AsFloat()))
      .ValorParcela(f("VALORPARCELA")->AsFloat())
      .ValorEmprestimo(f("VALOREMPRESTIMO")->AsFloat())
      .ValorLiberado(f("VALORLIBERADO")->AsFloat())
      .ValorLiquido(f("VALORPARCELA")->AsFloat() * parcelas)
      .OrigemDado(2)
      .CompetenciaArquivo(data("COMPETENCIAARQUIVO"))
      .CategoriaTrabalhador(f("CATEGORIATRABALHADOR")->AsInteger());
  return p;
}

void TnMoxDPImportacaoeConsignado::nActPersistirDadosExecute() {
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  auto per = pl::ExecutarSQL("SELECT COMPET FROM PERIODOCALCULO WHERE CODIGOPERCALCULO = :pCompet AND CODIGOEMPRESA = "
                             ":pCodigoEmpresa",
                             pl::Variant({pl::StrToIntDef(pl::Trim(Param("pCompet")), 0), empresa}));
  // A period that is not found, or has no COMPET, gives 0, the same value that stands for a
  // missing competence in the file.
  const pl::TDateTime compet = per->IsEmpty() || per->Fields(0)->IsNull() ? 0 : per->Fields(0)->AsDateTime();
  pl::TnAviso aviso(GetMsgTreeLista());
  FDados.First();
  // The first row speaks for the whole file: the competence of the other rows is not compared.
  const pl::TDateTime competArquivo =
      FDados.IsEmpty() || FDados.FieldByName("COMPETENCIAARQUIVO")->IsNull()
          ? 0
          : FDados.FieldByName("COMPETENCIAARQUIVO")->AsDateTime();
  // One pass: every row handed to a fresh service, its block executed in one
  // transaction; the rows it took leave the grid only once that committed.
  // On an error nothing of the pass is written and every row stays.
  auto passo = [&](bool escrita, bool descontado) {
    // Record numbers of the rows to remove, noted during the walk and used only after the block
    // has run. Deleting inside the walk would shift the rows still to be read.
    std::vector<int> sair;
    auto servico = TnMoxUtilValeBase::New();
    try {
      servico->PrepararPersistencia(true);
      for (FDados.First(); !FDados.Eof(); FDados.Next()) {
        auto p = ParametrosDaLinha();
        p->Avisos(&aviso).CompetenciaInformada(compet);
        // The answer about payroll matters just for the writing pass, so the checking pass leaves
        // this parameter unset.
        if (escrita) p->DescontarValeEmFolha(descontado);
        servico->SetarParametros(std::move(p));
        if (escrita) {
          // The writing pass takes every row left in the grid, the checking pass only those for
          // which ConferirPeriodoComParcelaCalculada answers true.
          servico->AdicionarBlock();
          sair.push_back(FDados.RecNo());
        } else if (servico->ConferirPeriodoComParcelaCalculada()) {
          sair.push_back(FDados.RecNo());
        }
      }
      servico->ExecutarBlocoComandos();
    } catch (const std::exception& e) {
      servico.reset();  // an unexecuted block rolls its transaction back
      FDados.First();
      aviso.AddErro(e.what());
      aviso.Listar();
      throw;
    }
    // The rows taken leave in one walk (their numbers ascend): a deleted
    // row leaves the cursor on the one after it.
    FDados.First();
    // Counts the original record numbers, so it also advances after a deletion. With {2, 4} to
    // remove: 1 is stepped over, 2 is deleted and the cursor stands on old row 3, 3 is stepped
    // over, 4 is deleted.
    int numero = 1;
    for (std::size_t k = 0; k < sair.size() && !FDados.Eof(); ++numero) {
      if (numero == sair[k]) {
        FDados.Delete();
        ++k;
      } else {
        FDados.Next();
      }
    }
    FDados.First();
  };
  // A differing competence ends the save before either pass, so nothing is written and the grid
  // keeps its rows.
  if (competArquivo != compet) {
    aviso.AddAviso("A competência do arquivo esta divergente do período de cálculo selecionado. Revise!");
    aviso.Listar();
    return;
  }
  // The checking pass must come first: the rows it deals with leave the grid, and the writing pass
  // then takes whatever remains. If nothing remains, there is neither a question nor a second
  // pass.
  passo(false, false);
  if (!FDados.IsEmpty()) {
    // Stays false unless the query returns a row and the user picks "Sim", the button with index
    // 0. One answer applies to all rows of the writing pass.
    bool descontado = false;
    if (!pl::ExecutarSQL(TnMoxUtilValeSQL::SQLConfirmarDescontarValeEmFolha(),
                         pl::Variant({empresa, pl::Variant::FromDate(compet)}))
             ->IsEmpty())
      descontado = pl::nMessageDlg("Atenção está sendo incluído um vale com um período já calculado\r\nEste vale já "
                                   "foi descontado em Folha?",
                                   pl::mtConfirmation, {"Sim", "Não"}) == 0;
    // An error inside the pass is thrown on from here, so the success message is reached only
    // after the pass has gone through.
    passo(true, descontado);
    aviso.AddConfirmacao("Empréstimos cadastrados com sucesso.");
  }
  aviso.Listar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeConsignado);
