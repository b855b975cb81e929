// Registration numbers of admissions sent by another system: the S-2200
// files of a folder are read, the contract of the same worker and employer
// whose stored number differs is listed with the file's number, and the
// rows the clerk marks are saved when the number is free in the company.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialRetorno.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// Compares the admission files of a folder with the contracts in the database and offers the
// differing registration numbers in a grid for saving. Executar loads the establishments and
// workers of the chosen companies, walks the files and passes those of a known employer to
// Processar, which appends at most one grid row per file. The clerk then ticks and edits rows, and
// Salvar writes them and removes them from the grid. CPF and employer numbers are compared by
// their digits alone, since either side may carry punctuation. The caches and the grid belong to
// one run and are emptied together at its start.
std::string Digitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The employer number in a file may be just the eight-digit root of a CNPJ, while the
// establishment stores all fourteen: "12345678000190" starts with "12345678", so they match. An
// empty prefix is refused, because it would match every text.
bool ComecaCom(const std::string& texto, const std::string& prefixo) {
  return !prefixo.empty() && texto.rfind(prefixo, 0) == 0;
}

// The S-2200 file names of the folder and its subfolders, in order.
std::vector<std::string> ArquivosAdmissao(const std::string& pasta) {
  namespace fs = std::filesystem;
  std::vector<std::string> r;
  // The error code selects the overloads that do not throw. An entry that cannot be examined is
  // skipped, and an error while advancing ends the walk with the names collected so far.
  std::error_code ec;
  const fs::path raiz(pl::NormalizarCaminho(pasta));
  if (!fs::is_directory(raiz, ec)) throw pl::Exception("Diretório não encontrado: " + pasta);
  for (fs::recursive_directory_iterator it(raiz, ec), fim; !ec && it != fim; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string nome = it->path().filename().string();
    // The extension is compared in upper case, so ".xml" and ".XML" both pass. "2200" may stand
    // anywhere in the name; a file that passes by chance is dropped later, when Executar finds no
    // evtAdmissao node in it.
    if (pl::UpperCase(it->path().extension().string()) != ".XML" || nome.find("2200") == std::string::npos) continue;
    r.push_back(it->path().string());
  }
  // Directory iteration has no defined order, so sorting makes the grid rows and messages come out
  // alike on each run.
  std::sort(r.begin(), r.end());
  return r;
}

// The contract a file was matched to. Processar keeps it in an optional, where an empty value
// records that the search was made and gave nothing.
struct TCandidato {
  int Empresa = 0;
  int Contrato = 0;
  std::string Nome;
};

}  // namespace

class TnMoxDPImportarMatriculaeSocial : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\110 Correção";
    a.SetCaption("Importar matrículas do eSocial");
    a.MenuIndex = 160;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void AntesConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOrozaTab::AntesConfigurar(form);
    // The form can be configured more than once; an open data set already has its fields and
    // possibly rows.
    if (grade_.Active()) return;
    grade_.SetName("nClientDataSetMatricula");
    grade_.AddField("CODIGOFUNCCONTR", pl::ftInteger);
    grade_.AddField("CODIGOEMPRESA", pl::ftInteger);
    grade_.AddField("NOMEFUNC", pl::ftString, 70);
    grade_.AddField("MATRICULAESOCIAL", pl::ftString, 30);
    grade_.AddField("Atualizar", pl::ftInteger);
    grade_.CreateDataSet();
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOrozaTab::DepoisConfigurar(form);
    form.CriarLabel("LblAviso",
                    "Aviso:\n1) Para os funcionários que possuem múltiplos contratos na mesma empresa, será\n"
                    "necessário ajustar o código da matrícula eSocial manualmente através grid a baixo.\n"
                    "2) Não Será demonstrados funcionários com Eventos na Área de Trabalho do eSocial\n"
                    "com o STATUS \"Excluída Não Processada\" e os Funcionários que possuem a mesma\n"
                    "Matricula na base de dados em relação do retorno do XML",
                    "clRed");
    CriarTab("Ajuste de matrículas( &2 )");
    pl::TnGradeTela& g = form.CriarGrade(&grade_, "nClientDataSetMatricula");
    g.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTR");
    // MATRICULAESOCIAL stays editable, so the clerk can correct a number before saving. That is
    // why Salvar reads it from the grid and checks it again.
    g.SetColunasReadOnly("CODIGOFUNCCONTR;CODIGOEMPRESA;NOMEFUNC");
    g.SetColunasCheckBox("Atualizar");
    pl::TnToolButton& salvar = form.CriarToolButton("btnSalvar", "Salvar", 8, [this] { Salvar(); }, "F4");
    pl::TnToolButton& marcar = form.CriarToolButton("btnMarcar", "Marcar", 196);
    // Both stay disabled until a run ends, when HabilitarBotoes switches them on.
    salvar.Enabled = marcar.Enabled = false;
    // Each rule maps the old mark to the new one. Inverting gives 0 for 1 and 1 for anything else.
    npqDovodOroza->AddAction("Limpar Seleção", [this] { Marcar([](int) { return 0; }); });
    npqDovodOroza->AddAction("Marcar Todos as Matrículas ", [this] { Marcar([](int) { return 1; }); });
    npqDovodOroza->AddAction("Inverter Seleção", [this] { Marcar([](int m) { return m == 1 ? 0 : 1; }); });
    avisos_ = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  }
  // A processing group and a company interval exclude each other: choosing a group disables the
  // company field and clears it. Emptying the group enables the field again but does not bring the
  // old companies back. Clearing the field cannot loop, because its alias fails the first test.
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    if (item.Alias != "pCodigoGrupoProc") return;
    const bool semGrupo = pl::Trim(Param("pCodigoGrupoProc")).empty();
    EdEnabledField("pCODIGOEMPRESA", semGrupo);
    if (!semGrupo && !pl::Trim(Param("pCODIGOEMPRESA")).empty()) SetControlValues("pCODIGOEMPRESA", "");
  }

  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override {
    Salvar();
    TnDMDovodOrozaTab::actGravarExecute(sender);
  }

 private:
  // Applies regra to each row and ends on the first one. The rule has to return 0 or 1, since
  // Salvar takes only rows marked 1.
  void Marcar(const std::function<int(int)>& regra) {
    for (grade_.First(); !grade_.Eof(); grade_.Next()) {
      grade_.Edit();
      grade_.FieldByName("Atualizar")->SetAsInteger(regra(grade_.FieldByName("Atualizar")->AsInteger()));
      grade_.Post();
    }
    grade_.First();
  }
  std::string SqlTrabalhadores(const char* operador, const std::string& condicao) const;
  void Processar(const pl::TnXMLNode& admissao);
  void Salvar();
  void HabilitarBotoes() {
    for (const char* b : {"btnSalvar", "btnMarcar"})
      if (pl::TnToolButton* t = GetForm().Botao(b)) t->Enabled = true;
  }

  pl::TnClientDataSet grade_;
  std::unique_ptr<pl::TnAviso> avisos_;
  // Filled by Executar and released when it ends; Processar may only be called in between.
  std::unique_ptr<pl::TnClientDataSet> inscricoes_, trabalhadores_, multiplos_;
  // Digits of an employer number from a file, and whether an establishment of the chosen companies
  // starts with them.
  std::map<std::string, bool> cacheEmpresas_;
  // Keyed by CPF, employer number and registration number of the file, joined by semicolons.
  std::map<std::string, std::optional<TCandidato>> cacheTrabalhador_;
  // Company, contract and number of the rows already in the grid.
  std::set<std::string> cacheMatricula_;
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPImportarMatriculaeSocial::Form[] = {
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCODIGOEMPRESA", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pDIRETORIO", .Dicionario = "DICDIRETORIOABRIR", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
};
std::span<const pl::ParamItemDef> TnMoxDPImportarMatriculaeSocial::FormParams() const { return Form; }

// The contracts with no admission transaction still in force whose CPF has
// one (=) or several (>) contracts in the company, with the establishment of
// their latest location.
std::string TnMoxDPImportarMatriculaeSocial::SqlTrabalhadores(const char* operador,
                                                             const std::string& condicao) const {
  // operador stands before "1", so "=" and ">" split the contracts into two sets that do not
  // overlap: a CPF with one contract in the company falls in the first, one with two in the
  // second. A contract whose S-2200 and S-2300 transactions all carry the status :PSTATUS still
  // qualifies, as does one with none. The left joins keep contracts without a location, but their
  // empty INSCRFEDERAL can never match an employer in Processar.
  return "SELECT P.NOMEFUNC, P.CPFFUNC, FC.CODIGOEMPRESA, FC.MATRICULAESOCIAL, FC.CODIGOFUNCCONTR, E.INSCRFEDERAL "
         "FROM FUNCCONTRATO FC JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "AND FL.DATATRANSF = (SELECT MAX(F2.DATATRANSF) FROM FUNCLOCAL F2 WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
         "AND F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
         "LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB "
         "WHERE NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
         "T.STATUS <> :PSTATUS AND (EXISTS (SELECT 1 FROM ESOCIALDADOSS2200 D WHERE D.CODIGOEMPRESA = "
         "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND D.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR) OR EXISTS (SELECT 1 FROM ESOCIALDADOSS2300 D WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA "
         "AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR))) "
         "AND (SELECT COUNT(*) FROM FUNCCONTRATO F3 JOIN FUNCPESSOA P3 ON P3.CODIGOFUNCPESSOA = F3.CODIGOFUNCPESSOA "
         "WHERE F3.CODIGOEMPRESA = FC.CODIGOEMPRESA AND P3.CPFFUNC = P.CPFFUNC) " +
         std::string(operador) + " 1" + (condicao.empty() ? std::string() : " AND " + condicao) +
         " ORDER BY P.CPFFUNC, FC.MATRICULAESOCIAL, E.INSCRFEDERAL";
}

void TnMoxDPImportarMatriculaeSocial::Processar(const pl::TnXMLNode& admissao) {
  const std::string cpf = Digitos(admissao.Value("trabalhador/cpfTrab"));
  const std::string inscricao = Digitos(admissao.Value("ideEmpregador/nrInsc"));
  const std::string matricula = pl::Trim(admissao.Value("vinculo/matricula"));
  // One warning per file is enough, hence the break. The search below still goes on, because the
  // same person may have a single contract in another company.
  for (multiplos_->First(); !multiplos_->Eof(); multiplos_->Next())
    if (Digitos(multiplos_->FieldByName("CPFFUNC")->AsString()) == cpf) {
      avisos_->AddAviso("Foram encontrados dois ou mais contratos com o CPF: " +
                        multiplos_->FieldByName("CPFFUNC")->AsString() +
                        ", na mesma empresa, para estes casos orientamos que o ajuste seja realizado na tela do "
                        "Contrato do Empregado.");
      break;
    }
  const std::string chave = cpf + ";" + inscricao + ";" + matricula;
  // A second file with the same three values reuses the first result, including an empty one,
  // instead of walking the workers again.
  auto it = cacheTrabalhador_.find(chave);
  if (it == cacheTrabalhador_.end()) {
    std::optional<TCandidato> achado;
    // The first row that passes all three tests wins, in the order set by SqlTrabalhadores.
    for (trabalhadores_->First(); !trabalhadores_->Eof() && !achado; trabalhadores_->Next()) {
      if (Digitos(trabalhadores_->FieldByName("CPFFUNC")->AsString()) != cpf) continue;
      if (!ComecaCom(Digitos(trabalhadores_->FieldByName("INSCRFEDERAL")->AsString()), inscricao)) continue;
      // A contract that already holds this number needs no change, so it ends up like a worker who
      // was not found.
      if (pl::Trim(trabalhadores_->FieldByName("MATRICULAESOCIAL")->AsString()) == matricula) continue;
      achado = TCandidato{trabalhadores_->FieldByName("CODIGOEMPRESA")->AsInteger(),
                          trabalhadores_->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                          trabalhadores_->FieldByName("NOMEFUNC")->AsString()};
    }
    it = cacheTrabalhador_.emplace(chave, achado).first;
  }
  if (!it->second) return;
  const TCandidato& c = *it->second;
  const std::string linha = std::to_string(c.Empresa) + ";" + std::to_string(c.Contrato) + ";" + matricula;
  // Different keys can lead to the same contract, for example when one file gives the root of the
  // CNPJ and another gives it in full. insert reports false for the second, and no duplicate row
  // is added.
  if (!cacheMatricula_.insert(linha).second) return;
  grade_.Append();
  grade_.FieldByName("CODIGOEMPRESA")->SetAsInteger(c.Empresa);
  grade_.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(c.Contrato);
  grade_.FieldByName("NOMEFUNC")->SetAsString(c.Nome);
  grade_.FieldByName("MATRICULAESOCIAL")->SetAsString(matricula);
  // Rows start unticked, so nothing is saved until the clerk chooses it.
  grade_.FieldByName("Atualizar")->SetAsInteger(0);
  grade_.Post();
}

void TnMoxDPImportarMatriculaeSocial::Executar() {
  TnDMDovodOrozaTab::Executar();
  if (!avisos_) avisos_ = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  avisos_->LimparTodosOsAvisos();
  pl::TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.SetTexto("Aguarde... Lendo XMLs...");
  // Grid and caches have to be emptied together. A key left in cacheMatricula_ would hold back a
  // row the emptied grid no longer shows, and an old cacheTrabalhador_ entry would ignore numbers
  // saved since the last run.
  grade_.EmptyDataSet();
  cacheEmpresas_.clear();
  cacheTrabalhador_.clear();
  cacheMatricula_.clear();
  // A blank group becomes 0 and is passed on with the company interval to obtain the companies to
  // work with.
  const int grupo = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);
  const std::string empresas = pl::EmpresasGrupoCalculo(grupo, pl::Trim(Param("pCODIGOEMPRESA")), true);
  const std::string diretorio = pl::Trim(Param("pDIRETORIO"));
  // Runs also when a later step throws, such as ArquivosAdmissao for a folder that does not exist,
  // so the buttons are enabled and the messages listed in that case too.
  struct TFim {
    TnMoxDPImportarMatriculaeSocial& s;
    ~TFim() {
      s.inscricoes_.reset();
      s.trabalhadores_.reset();
      s.multiplos_.reset();
      s.HabilitarBotoes();
      s.avisos_->Listar();
    }
  } fim{*this};
  // The same filter is built twice because the column is unqualified here and belongs to FC in the
  // worker queries. An empty condition leaves out the WHERE, and the query then covers every
  // company.
  const std::string condE = pl::FilterInterval("CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false);
  inscricoes_ = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL FROM ESTAB" +
                                (condE.empty() ? std::string() : " WHERE " + condE));
  const std::string condW = pl::FilterInterval("FC.CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false);
  // The single bound value goes to :PSTATUS and must be the same in both queries, or the two lists
  // would no longer divide one set of contracts.
  trabalhadores_ = pl::ExecutarSQL(SqlTrabalhadores("=", condW), pl::VarArrayOf({13}));
  multiplos_ = pl::ExecutarSQL(SqlTrabalhadores(">", condW), pl::VarArrayOf({13}));
  progresso.SetTexto("Aguarde... Buscando arquivos...");
  const std::vector<std::string> arquivos = ArquivosAdmissao(diretorio);
  progresso.ConfigurarProgressoTotal(static_cast<long long>(arquivos.size()));
  for (const std::string& arquivo : arquivos) {
    // The try block sits inside the loop, so an unreadable or malformed file becomes one error
    // line and the next file is still read.
    try {
      progresso.IncProgressoTotal("Processando arquivo: " + arquivo);
      const std::string texto = pl::LerArquivo(arquivo);
      // a DOCTYPE or an entity is refused, never expanded
      pl::RecusarDeclaracaoDTD(texto, arquivo);
      pl::TnXMLDocument doc;
      doc.LoadFromText(texto);
      const pl::TnXMLNode admissao = doc.Node("eSocial/evtAdmissao");
      // Files without an admission are passed over without a message.
      if (admissao.IsNull() || admissao.ChildNodes().empty()) continue;
      const std::string inscricao = Digitos(admissao.Value("ideEmpregador/nrInsc"));
      auto e = cacheEmpresas_.find(inscricao);
      // Many files usually share one employer, so the establishments are walked once per number.
      // The loop stops at the first match; a blank number matches none, and its file is skipped.
      if (e == cacheEmpresas_.end()) {
        bool nossa = false;
        for (inscricoes_->First(); !inscricoes_->Eof() && !nossa; inscricoes_->Next())
          nossa = ComecaCom(Digitos(inscricoes_->FieldByName("INSCRFEDERAL")->AsString()), inscricao);
        e = cacheEmpresas_.emplace(inscricao, nossa).first;
      }
      if (!e->second) continue;
      Processar(admissao);
    } catch (const std::exception& ex) {
      avisos_->AddErro("Não foi possível processar arquivo: " + arquivo + ". " + ex.what());
    }
  }
  // Back to the top, since appending leaves the cursor on the last row.
  grade_.First();
}

void TnMoxDPImportarMatriculaeSocial::Salvar() {
  if (!avisos_) avisos_ = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  avisos_->LimparTodosOsAvisos();
  pl::TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(grade_, "Aguarde... Atualizando matrículas...");
  grade_.DisableControls();
  // Declared before the transaction and therefore destroyed after it: controls come back and
  // messages are listed once the transaction has ended, on failure as well.
  struct TFim {
    TnMoxDPImportarMatriculaeSocial& s;
    ~TFim() {
      s.grade_.EnableControls();
      s.avisos_->Listar();
    }
  } fim{*this};
  int gravadas = 0;
  // One transaction covers the whole walk, with a savepoint for each row that gets as far as the
  // update.
  pl::TTransacao t;
  grade_.First();
  // Each branch must move the cursor itself, by Next or by Delete, or the loop would never end.
  while (!grade_.Eof()) {
    progresso.IncProgressoTotal();
    const int empresa = grade_.FieldByName("CODIGOEMPRESA")->AsInteger();
    const int contrato = grade_.FieldByName("CODIGOFUNCCONTR")->AsInteger();
    const std::string nome = grade_.FieldByName("NOMEFUNC")->AsString();
    const std::string matricula = pl::Trim(grade_.FieldByName("MATRICULAESOCIAL")->AsString());
    const std::string quem = "Trabalhador: " + std::to_string(contrato) + " - " + nome;
    if (grade_.FieldByName("Atualizar")->AsInteger() != 1) {
      grade_.Next();
      continue;
    }
    // A refused row stays in the grid with its tick, so the clerk can change the number and save
    // again.
    if (pl::TneSocialUtil::ExisteMatriculaeSocial(empresa, matricula, 0)) {
      avisos_->AddAviso(quem + ": A matrícula informada já está sendo utilizada.", empresa, contrato);
      grade_.Next();
      continue;
    }
    // one row's failure is undone alone; the walk goes on
    pl::TSavePoint sp;
    try {
      // The array carries no names, so its values must follow the order of the placeholders:
      // number, company, contract.
      pl::ExecutarSQLDireto(
          " UPDATE FUNCCONTRATO   SET MATRICULAESOCIAL = :pMatricula WHERE (CODIGOEMPRESA = :pEmpersa) AND "
          "(CODIGOFUNCCONTR = :pCODIGOFUNCCONTR); ",
          pl::VarArrayOf({matricula, empresa, contrato}));
      sp.Liberar();
      // Deleting already moves the cursor off the saved row. A Next here as well would skip a row:
      // with A, B and C, deleting A leaves B current.
      grade_.Delete();
      ++gravadas;
    } catch (const std::exception& e) {
      // Takes back this row's update only; rows saved before it keep theirs, and the failed row
      // remains in the grid.
      sp.Desfazer();
      avisos_->AddErro(quem + ". ERRO: " + e.what(), empresa, contrato);
      grade_.Next();
    }
  }
  avisos_->AddInformacao(gravadas > 0 ? "Matrícula(s) salva(s)!" : "Nenhuma matrícula foi salva!");
  // Reached after the full walk, even when no row was saved; rows refused or undone on the way do
  // not prevent it.
  t.Commit();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportarMatriculaeSocial);
