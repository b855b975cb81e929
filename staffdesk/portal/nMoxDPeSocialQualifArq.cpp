/*
 * Exchanges text files with the government's qualification service in two directions, chosen by
 * pTipoGeracao. Export reads the selected persons through the base class's PreparaCursor, writes a
 * line for each of them and then stores them as pending. Import loads the persons of both
 * cadastres, indexes them in FPorChave by CPF and NIS, and turns the lines of the return file into
 * result rows. Both directions queue rows with AdicionarQualificacao and write them with
 * GravarQualificacoes, in a transaction opened after the file work is done. PreparaCursor must run
 * before FPorChave is filled, since the map holds positions in FPessoas.
 */
#include "staffdesk/portal/nMoxDPeSocialQualifArq.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <tuple>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/files/GeneratorFile.h"
#include "platform/files/ImporterFile.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"

using namespace pl;

namespace staffdesk {

namespace {

// Field names of the return codes, in file order. ImportarRetorno creates the fields from this
// list and ProcessarLinhaRetorno copies them by index into TnCodigosQualif, so an entry's position
// also decides which insert parameter receives its value. The count must stay equal to the 17
// elements of that array.
constexpr const char* kCodigos[17] = {"CODNISINV",       "CODCPFINV",        "CODNOMEINV",      "CODDNINV",
                                      "CODCNISNIS",      "CODCNISDN",        "CODCNISOBITO",    "CODCNISCPF",
                                      "CODCNISCPFNAOINF", "CODCPFNAOCONSTA", "CODCPFNULO",      "CODCPFCANCELADO",
                                      "CODCPFSUSPENSO",  "CODCPFDN",         "CODCPFNOME",      "CODORIENTACAOCPF",
                                      "CODORIENTACAONIS"};

std::string Digitos(const std::string& s) { return LimparStrToInteger(s, "0"); }

// The comparison key of a person: its CPF and NIS reduced to digits, so a
// stored mask and a plain number meet.
std::string Chave(const std::string& cpf, const std::string& pis) {
  // Leading zeros are dropped because a number read from the file may have lost them:
  // 012.345.678-90 and 1234567890 both become 1234567890. A text of zeros, or an empty one,
  // becomes "0".
  auto semZeros = [](std::string d) {
    const auto p = d.find_first_not_of('0');
    return p == std::string::npos ? std::string("0") : d.substr(p);
  };
  // The bar keeps the two numbers apart; without it CPF 12 with NIS 3 and CPF 1 with NIS 23 would
  // share the key 123.
  return semZeros(Digitos(cpf)) + "|" + semZeros(Digitos(pis));
}

}  // namespace

// The starting state has to suit the default pTipoGeracao of 0, export, which is why pNomeArquivo
// starts disabled. The values in CtrlNameValues are compared as literal text by the code here and
// in the base class, so renumbering an option means changing those comparisons too.
const ParamItemDef TnMoxDPeSocialQualifArq::Form[] = {
    {.Alias = "pTipoGeracao",
     .Caption = "Tipo de Geração",
     .CtrlType = ntcRadioGroup,
     .CtrlNameValues = "Exportação=0;Importação=1",
     .Hint = "Informe o Tipo de Geração para o Arquivo",
     .Requerid = true,
     .Value = "0",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pCadastros",
     .Caption = "Cadastros",
     .CtrlType = ntcCheckListBox,
     .CtrlNameValues = "Funcionários=1;Terceiros=2",
     .Tipo = TnTipoValor::Opcoes},
    {.Alias = "pListarDemitido",
     .Caption = "Listar Demitidos",
     .CtrlType = ntcRadioGroup,
     .CtrlNameValues = "Sim=1;Não=2",
     .Hint = "Listar Funcionários Demitidos",
     .Value = "2",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pDataDemitido",
     .Caption = "Listar Demitidos a partir",
     .CtrlType = ntcActData,
     .Hint = "Listar Funcionários Demitidos",
     .Tipo = TnTipoValor::Data},
    {.Alias = "pEmpresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Selecionar as empresas que serão geradas a RAIS.",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pFuncs",
     .Caption = "Contrato do Empregado",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoTerc", .Dicionario = "CodigoTerc", .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pDiretorio",
     .Caption = "Nome da Pasta",
     .Hint = "Informe o diretório para salvar o Arquivo",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pNomeArquivo",
     .Caption = "Caminho do Arquivo",
     .Hint = "Informe o arquivo para a importação",
     .Enabled = false,
     .Tipo = TnTipoValor::Texto},
};

std::span<const ParamItemDef> TnMoxDPeSocialQualifArq::FormParams() const { return Form; }

void TnMoxDPeSocialQualifArq::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "110 Arquivos\\115 eSocial";
  a.SetCaption("eSocial - Qualificação Cadastral em Lote");
  a.MenuIndex = 35;
}

void TnMoxDPeSocialQualifArq::DataModuleCreate() {
  TnMoxDPeSocialQualifBase::DataModuleCreate();
  // The pending or result rows are one transaction of the screen's own.
  SetNaoCriarTrans(true);
}

// Enables either the export fields or the import path, and moves the required marks along so that
// a disabled field is not demanded.
void TnMoxDPeSocialQualifArq::AplicarTipoGeracao() {
  const bool imp = Trim(Param("pTipoGeracao")) == "1";
  for (const char* a : {"pCadastros", "pEmpresas", "pFuncs", "pCodigoTerc", "pListarDemitido", "pDataDemitido",
                        "pDiretorio"})
    EdEnabledField(a, !imp);
  EdEnabledField("pNomeArquivo", imp);
  EdRequiredField("pEmpresas", !imp);
  EdRequiredField("pDiretorio", !imp);
  EdRequiredField("pNomeArquivo", imp);
}

void TnMoxDPeSocialQualifArq::npqDovodOrozaParamChange(TnpqParamItem& item) {
  if (SameText(item.Alias, "pTipoGeracao")) {
    // Switching to import shows both cadastres and empties these filters, in line with the base
    // class, which ignores them in this mode and reads everyone, dismissed or not.
    if (Trim(Param("pTipoGeracao")) == "1") {
      SetControlValues("pCadastros", "1;2");
      SetControlValues("pEmpresas", "");
      SetControlValues("pFuncs", "");
      SetControlValues("pDataDemitido", "");
      SetControlValues("pListarDemitido", "2");
    }
    AplicarTipoGeracao();
  } else if (SameText(item.Alias, "pListarDemitido")) {
    const bool sim = Trim(Param("pListarDemitido")) == "1";
    EdEnabledField("pDataDemitido", sim);
    if (!sim) SetControlValues("pDataDemitido", "");
  }
}

// Throws at the first missing value, tied to its field. The date, contract and third-party filters
// stay optional, as an empty one adds no condition to the query.
void TnMoxDPeSocialQualifArq::ValidarDado() {
  TnMoxDPeSocialQualifBase::ValidarDado();
  if (Importacao()) {
    if (Trim(Param("pNomeArquivo")).empty())
      throw EnParam(Item("pNomeArquivo"), "Informe o arquivo para a importação");
  } else {
    if (Trim(Param("pCadastros")).empty()) throw EnParam(Item("pCadastros"), "Informe os Cadastros");
    if (Trim(Param("pEmpresas")).empty())
      throw EnParam(Item("pEmpresas"), "Selecionar as empresas que serão geradas a RAIS.");
    if (Trim(Param("pDiretorio")).empty())
      throw EnParam(Item("pDiretorio"), "Informe o diretório para salvar o Arquivo");
  }
}

// The day is not part of the name: month 3 of 2030 gives eSocial_Qualificacao03_2030.txt, and a
// second export in that month gets the same name.
std::string TnMoxDPeSocialQualifArq::NomeArquivoEnvio(TDateTime data) {
  char b[64];
  std::snprintf(b, sizeof b, "eSocial_Qualificacao%02d_%04d.txt", MonthOf(data), YearOf(data));
  return b;
}

TDateTime TnMoxDPeSocialQualifArq::DataDoNomeArquivo(const std::string& nome) {
  // The date fills positions 14 to 21 counted from zero, so a shorter name cannot hold one.
  if (nome.size() < 22) return 0;
  const std::string t = nome.substr(14, 8);
  // Checking for digits first keeps std::stoi from throwing on letters. A name built by
  // NomeArquivoEnvio has letters at this place and so yields 0, which makes the rows take the
  // current day.
  if (!std::all_of(t.begin(), t.end(), [](unsigned char c) { return c >= '0' && c <= '9'; })) return 0;
  TDateTime d = 0;
  // A well-formed but impossible date, such as 20300230, also yields 0.
  if (!TryEncodeDate(std::stoi(t.substr(0, 4)), std::stoi(t.substr(4, 2)), std::stoi(t.substr(6, 2)), d)) return 0;
  return d;
}

void TnMoxDPeSocialQualifArq::Executar() {
  TnMoxDPeSocialQualifBase::Executar();
  if (Trim(Param("pTipoGeracao")) != "0" && !Trim(Param("pTipoGeracao")).empty())
    ImportarRetorno();
  else
    Exportar();
}

// Writes the file first and stores the pending rows afterwards, so an exception while generating
// leaves nobody marked as pending. Failures end in a message on the panel and are not passed to
// the caller.
void TnMoxDPeSocialQualifArq::Exportar() {
  try {
    TGeneratorFile gen;
    gen.SetPasta(Param("pDiretorio"));
    gen.SetNomeArquivo(NomeArquivoEnvio(Now()));
    gen.SetSeparator(";");
    TRecord* rec = gen.GetRecords().CreateRecord("eSocial");
    rec->CreateFieldToString("CPF", 11);
    rec->CreateFieldToString("PIS", 11);
    rec->CreateFieldToString("NOME", 60);
    rec->CreateFieldToDate("DATANASC", "DDMMYYYY", 8);

    PreparaCursor();
    // Sorting pointers leaves FPessoas in query order. They stay valid because FPessoas is not
    // changed again until the next PreparaCursor.
    std::vector<const TnPessoaQualifCur*> ordem;
    for (const auto& p : FPessoas) ordem.push_back(&p);
    std::stable_sort(ordem.begin(), ordem.end(), [](const auto* a, const auto* b) {
      return std::tie(a->Nome, a->Cpf, a->Pis) < std::tie(b->Nome, b->Cpf, b->Pis);
    });
    std::size_t atual = 0;
    // The generator pulls the rows: this callback fills the record from ordem[atual], and the one
    // for more data moves atual on. The bounds check matters for an empty selection, where the
    // first call already has no person to write.
    rec->SetOnProcess([&](TFilerFile*, TRecord* r, bool& skip) {
      if (atual >= ordem.size()) {
        skip = true;
        return;
      }
      const auto& p = *ordem[atual];
      r->FieldByName("CPF")->SetAsString(Digitos(p.Cpf));
      r->FieldByName("PIS")->SetAsString(Digitos(p.Pis));
      r->FieldByName("NOME")->SetAsString(p.Nome);
      if (p.DataNasc != 0)
        r->FieldByName("DATANASC")->SetAsDateTime(p.DataNasc);
      else
        r->FieldByName("DATANASC")->Clear();
    });
    // With three persons, atual becomes 1, 2 and then 3, and the last step answers false, which
    // ends the file.
    rec->SetOnMoreData([&](TFilerFile*, TRecord*, bool& more) { more = ++atual < ordem.size(); });
    gen.Execute();

    // Every person written waits for the return as pending, refused ones too.
    try {
      TTransacao transacao;
      // A pending row carries -1 in the 17 codes, which keeps it distinct from a returned result
      // of zeros, meaning no divergence.
      const TnCodigosQualif pendente = [] {
        TnCodigosQualif c;
        c.fill(-1);
        return c;
      }();
      const TDateTime agora = Now();
      // The date is passed explicitly; otherwise FDataArquivo, kept from an earlier import on the
      // same screen, would date these rows.
      for (const auto* p : ordem) AdicionarQualificacao(*p, pendente, "", sqPendente, agora);
      GravarQualificacoes();
      transacao.Commit();
    } catch (const std::exception& e) {
      // The queued rows are dropped before rethrowing, and the outer handler reports the failure
      // with this more precise text.
      DescartarQualificacoes();
      throw Exception(std::string("Não foi possível gravar o status das Qualificações. ") + e.what());
    }
    MsgTree(5, "Processo concluído com sucesso! " + Param("pDiretorio") + "\\" + gen.GetNomeArquivo());
  } catch (const std::exception& e) {
    MsgTree(0, std::string("Processo concluído com falha: ") + e.what());
  }
}

// Queues the result of one line for the persons sharing its CPF and NIS. Someone who is both
// employee and third party has two entries in FPessoas and gets a row in each table; a line that
// matches nobody adds nothing.
void TnMoxDPeSocialQualifArq::ProcessarLinhaRetorno(TRecord& r) {
  // The line's CPF and NIS as masks, compared with the stored forms by digits.
  const std::string cpf = FormatarInscrFederal(0, r.FieldByName("CPF")->AsString());
  const std::string nis = FormatarInscrFederal(3, r.FieldByName("NIS")->AsString());
  TnCodigosQualif codigos{};
  for (int i = 0; i < 17; ++i) codigos[i] = static_cast<int>(r.FieldByName(kCodigos[i])->AsInteger());
  // The stored inserts name their columns in the file's order (CNIS NIS
  // before CNIS birth date): each code goes to the column of its name.
  const auto [de, ate] = FPorChave.equal_range(Chave(cpf, nis));
  // No date is passed, so the row takes the one from the file's name, or the current day if the
  // name has none.
  for (auto it = de; it != ate; ++it) AdicionarQualificacao(FPessoas[it->second], codigos, "", StatusDosCodigos(codigos));
}

void TnMoxDPeSocialQualifArq::ImportarRetorno() {
  // The flag is a member and outlives a run, so a failure in the previous import would otherwise
  // stop this one at once.
  FErro = false;
  const std::string caminho = Param("pNomeArquivo");
  std::string falha;
  try {
    TImporterFile imp;
    TRecord* rec = imp.GetRecords().CreateRecord("");
    rec->CreateFieldToNumeric("CPF", 11);
    rec->CreateFieldToNumeric("NIS", 11);
    rec->CreateFieldToString("NOME", 60, ' ');
    rec->CreateFieldToDate("DN", "DDMMYYYY", 8);
    for (const char* c : kCodigos) rec->CreateFieldToNumeric(c, 1);
    rec->CreateFieldToString("Index", 0, ' ', taLeftJustify, true, true);
    rec->SetOnProcess([this](TFilerFile*, TRecord* r, bool&) {
      if (!FErro) ProcessarLinhaRetorno(*r);
    });
    imp.SetOnParar([this] { return FErro; });

    const std::filesystem::path p(caminho);
    try {
      imp.SetPasta(p.parent_path().string());
      imp.SetNomeArquivo(p.filename().string());
      imp.SetSeparator(";");
      if (!std::filesystem::exists(p)) throw Exception("Arquivo não encontrado: " + caminho);
      imp.Open();
    } catch (const std::exception& e) {
      FErro = true;
      falha = std::string("Problema ao configurar os dados para importação! ") + e.what();
    }
    if (!FErro) {
      GetProgresso().MostrarTexto(nullptr, "Processando Arquivo : " + p.filename().string() + ", Aguarde...");
      PreparaCursor();
      // The persons by CPF and NIS, as a range is taken per line.
      FPorChave.clear();
      // A person without CPF or NIS is left out: the missing number would be keyed as zero and
      // could meet a line that carries zeros.
      for (std::size_t i = 0; i < FPessoas.size(); ++i)
        if (!FPessoas[i].CpfNulo && !FPessoas[i].PisNulo)
          FPorChave.emplace(Chave(FPessoas[i].Cpf, FPessoas[i].Pis), i);
      // Must be set before the lines are read, because AdicionarQualificacao fixes the row's date
      // at the moment it queues it.
      FDataArquivo = DataDoNomeArquivo(p.filename().string());
      try {
        imp.Importar();
      } catch (const std::exception& e) {
        FErro = true;
        falha = "Problema ao processar o arquivo! Linha: " + std::to_string(imp.GetLinhaAtual()) + ". " + e.what();
      }
      imp.Close();
    }
    // A file read only in part stores nothing: run again, it is stored whole.
    if (FErro) {
      // Lines read before the failure have already queued rows, which must not reach a later
      // GravarQualificacoes.
      DescartarQualificacoes();
      MsgTree(0, falha);
      return;
    }
    TTransacao transacao;
    GravarQualificacoes();
    transacao.Commit();
    MsgTree(5, "Processo concluído com sucesso!");
  } catch (const std::exception& e) {
    // GravarQualificacoes empties the queues only when it succeeds, so they are emptied here after
    // a database error.
    DescartarQualificacoes();
    MsgTree(0, std::string("Processo concluído com falha: ") + e.what());
  }
}

PL_REGISTER_CLASS(TnMoxDPeSocialQualifArq);

}  // namespace staffdesk
