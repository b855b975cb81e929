/*
 * Runs the separate process TnmoxDPAnaliseSuperSimples and turns its result into a text file with
 * one line per company and month. Executar settles the file with the user, creates the process,
 * hands over the parameters, runs it and picks up two datasets through addresses held in its
 * parameters. GerarDados adds the rows up in cdsSupSimpMatriz, whose index also sets the order of
 * the lines. The datasets are reached by plain pointers, so the process has to live until
 * GerarDados has returned.
 */
#include "staffdesk/declarations/others/nmoxDPAnaliseSuperSimplesTxt.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

using pl::Variant;

namespace {

// Class name and suffix together identify the process instance: Executar creates it with this pair
// and TnLiberarAnalise destroys it with the same pair.
const char* const kClasseAnalise = "TnmoxDPAnaliseSuperSimples";
const char* const kSufixo = "AnaliseSuperSimples";
const char* const kCancelada = "Operação cancelada pelo Usuário!";

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// "###########0.00" with "." whatever the system's separator.
std::string Total(double v) {
  // Rounds to cents and prints two decimals. A tiny negative such as -0.001 rounds to minus zero
  // and would print as "-0.00", so it is turned into "0.00".
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", std::round(v * 100.0) / 100.0);
  std::string s = b;
  for (char& c : s)
    if (c == ',') c = '.';
  return s == "-0.00" ? "0.00" : s;
}

// The dataset an item refers to (its value is the dataset's address).
pl::TnClientDataSet* Referencia(pl::TnDMDovodOroza& dm, const char* alias) {
  // The parameter holds the address as a decimal number in text, valid within this process's
  // memory alone. An empty value means no dataset has been set yet and throws. The caller does not
  // own the dataset and must not free it.
  const std::string v = pl::Trim(dm.Param(alias));
  if (v.empty()) throw pl::Exception(std::string(kClasseAnalise) + "." + alias + ": não disponível ainda");
  return reinterpret_cast<pl::TnClientDataSet*>(static_cast<std::uintptr_t>(std::stoull(v)));
}

// Frees the analysis process at the end of the run, also on failure.
struct TnLiberarAnalise {
  ~TnLiberarAnalise() { pl::DestruirDM(kClasseAnalise, kSufixo); }
};

}  // namespace

const pl::ParamItemDef TnmoxDPAnaliseSuperSimplesTxt::Form[] = {
    {.Alias = "pCompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a Competência Inicial", .Requerid = true},
    {.Alias = "pCompetFim", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a Competência Final", .Requerid = true},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo de Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Código da Empresa"},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CODIGOESTAB", .Hint = "Código da Filial"},
    {.Alias = "PastaArq", .Caption = "Caminho", .Dicionario = "DICDIRETORIO", .Hint = "Pasta para geração do arquivo",
     .Requerid = true},
};

// Both are defined here because the unique_ptr member needs the full dataset type to delete it,
// which ClientDataSet.h supplies.
TnmoxDPAnaliseSuperSimplesTxt::TnmoxDPAnaliseSuperSimplesTxt() = default;
TnmoxDPAnaliseSuperSimplesTxt::~TnmoxDPAnaliseSuperSimplesTxt() = default;

void TnmoxDPAnaliseSuperSimplesTxt::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Análise do Super Simples");
  a.MenuIndex = 110;
}

std::span<const pl::ParamItemDef> TnmoxDPAnaliseSuperSimplesTxt::FormParams() const { return Form; }

void TnmoxDPAnaliseSuperSimplesTxt::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  cdsSupSimpMatriz = std::make_unique<pl::TnClientDataSet>();
  cdsSupSimpMatriz->AddField("CodigoEmpresa", pl::ftSmallint);
  cdsSupSimpMatriz->AddField("Compet", pl::ftDateTime);
  cdsSupSimpMatriz->AddField("ValorTotEmp", pl::ftFloat);
  cdsSupSimpMatriz->CreateDataSet();
  // This index serves twice: GerarDados finds a company and month by it with FindKey, and then
  // walks the rows in its order, which keeps the months of a company together.
  cdsSupSimpMatriz->SetIndexFieldNames("CodigoEmpresa;Compet");
}

void TnmoxDPAnaliseSuperSimplesTxt::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// Sets the three path fields and returns false when the user declines. The dialog's answer is the
// button's position, so 0 is "Sim" and anything else cancels.
bool TnmoxDPAnaliseSuperSimplesTxt::PreparaNomeArquivo() {
  ADiretorio = pl::IncluirBarraFinal(pl::Trim(Param("PastaArq")));
  // The name carries the day and not the time, so a second run on the same day meets the first
  // file and asks before replacing it.
  ANomeArquivo = "AnaliseSuperSimples" + pl::FormatDateTime("ddmmyyyy", pl::Now()) + ".txt";
  FArq = ADiretorio + ANomeArquivo;
  if (!pl::PastaExiste(ADiretorio)) {
    if (pl::nMessageDlg("O Diretório informado não existe, deseja criar?", pl::mtWarning, {"Sim", "Não"}) != 0) {
      Msg(pl::ntMsgInformacao, kCancelada);
      return false;
    }
    pl::CriarPasta(ADiretorio);
  }
  if (pl::ArquivoExiste(FArq) &&
      pl::nMessageDlg(ANomeArquivo + " já existe. Deseja substituí-lo?", pl::mtWarning, {"Sim", "Não"}) != 0) {
    Msg(pl::ntMsgInformacao, kCancelada);
    return false;
  }
  return true;
}

std::string TnmoxDPAnaliseSuperSimplesTxt::GerarDados(pl::TnClientDataSet& dados, pl::TnClientDataSet& empresas) {
  pl::TnClientDataSet& m = *cdsSupSimpMatriz;
  // Null amounts count as zero, so one missing component does not spoil the sum of the row.
  auto valor = [&](const char* n) {
    const pl::TField* f = dados.FieldByName(n);
    return f->IsNull() ? 0.0 : f->AsFloat();
  };
  for (dados.First(); !dados.Eof(); dados.Next()) {
    const Variant empresa = dados.FieldByName("CodigoEmpresa")->AsVariant();
    // Reducing the date to the first of the month gives all rows of that month the same key.
    const Variant compet(pl::StartOfTheMonth(dados.FieldByName("Compet")->AsDateTime()));
    const double soma = valor("ValorINSS") + valor("SalContrib") + valor("ValorFGTS") + valor("ValorFGTSMultaRescisao");
    // A known key adds to its row and a new one opens a row: amounts of 100 and 50 for one company
    // and month leave a single row of 150.
    if (m.FindKey({empresa, compet})) {
      m.Edit();
      m.FieldByName("ValorTotEmp")->SetAsFloat(m.FieldByName("ValorTotEmp")->AsFloat() + soma);
    } else {
      m.Append();
      m.FieldByName("CodigoEmpresa")->SetValue(empresa);
      m.FieldByName("Compet")->SetValue(compet);
      m.FieldByName("ValorTotEmp")->SetAsFloat(soma);
    }
    m.Post();
  }
  std::string conteudo;
  std::string inscricao;
  // Starts at a value meant to differ from any company code, so that the first row looks up its
  // registration.
  int anterior = -1;
  for (m.First(); !m.Eof(); m.Next()) {
    const int empresa = m.FieldByName("CodigoEmpresa")->AsInteger();
    // Rows of one company are adjacent, so its registration is looked up once and reused for its
    // other months.
    if (empresa != anterior) {
      anterior = empresa;
      // A company missing from the list gets fourteen zeros. One that is found is padded with
      // spaces, not zeros, and loses its leading zeros through the number: "01234567000189"
      // becomes a space followed by "1234567000189".
      inscricao = "00000000000000";
      if (empresas.Locate("CodigoEmpresa", Variant(empresa))) {
        const std::string d = Digitos(empresas.FieldByName("InscrFederal")->AsString());
        const std::string numero = std::to_string(d.empty() ? 0LL : std::stoll(d.substr(0, 18)));
        inscricao = numero.size() >= 14 ? numero : std::string(14 - numero.size(), ' ') + numero;
      }
    }
    conteudo += inscricao + "," + pl::FormatDateTime("mmyyyy", m.FieldByName("Compet")->AsDateTime()) + "," +
                Total(m.FieldByName("ValorTotEmp")->AsFloat()) + "\r\n";
  }
  return conteudo;
}

void TnmoxDPAnaliseSuperSimplesTxt::Executar() {
  pl::TnDMDovodOroza::Executar();
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.SetEhCircularParcial(true);
  progresso.SetTextoParcial("Processando Arquivo, Aguarde...");
  // Its destructor hides the progress panel on every way out, including the early return after a
  // cancelled question.
  struct Esconder {
    pl::TnFraProgresso& p;
    ~Esconder() { p.Esconder(); }
  } esconder{progresso};
  // Asked before the analysis starts, so a refusal costs no processing and leaves the working
  // dataset as it was.
  if (!PreparaNomeArquivo()) return;
  LimparMsgLista();
  // The dataset lives as long as the module; without emptying it, a second run would add to the
  // totals of the first.
  cdsSupSimpMatriz->EmptyDataSet();

  // Declared before the process is created, so its destructor also covers an error in the steps
  // that follow.
  TnLiberarAnalise liberar;
  auto* analise = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM(kClasseAnalise, nullptr, kSufixo));
  if (!analise) throw pl::Exception(std::string(kClasseAnalise) + ".Executar: não disponível ainda");
  analise->Item("CompetInicial").SetValue(Param("pCompetIni"));
  analise->Item("CompetFinal").SetValue(Param("pCompetFim"));
  // Each item is blanked first and filled only when the user gave a value, so that nothing already
  // in the process's own items narrows the analysis.
  for (const auto& [destino, origem] : {std::pair{"CodigoGrupoProc", "pCodigoGrupoProc"},
                                        std::pair{"CodigoEmpresa", "pCodigoEmpresa"},
                                        std::pair{"CodigoEstab", "pCodigoEstab"}}) {
    analise->Item(destino).SetValue("");
    if (!pl::Trim(Param(origem)).empty()) analise->Item(destino).SetValue(Param(origem));
  }
  analise->Item("Ordenacao").SetValue("0");
  analise->Executar();
  // Read after the run, because Referencia throws while the parameter is still empty.
  pl::TnClientDataSet* dados = Referencia(*analise, "pRefer");
  pl::TnClientDataSet* empresas = Referencia(*analise, "pRefer2");
  const std::string conteudo = GerarDados(*dados, *empresas);
  // The file gets its name only once complete: a failure leaves no file of
  // that name and an earlier one as it was.
  pl::GravarConteudoEmArquivo(FArq, conteudo);
  MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso! " + FArq);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPAnaliseSuperSimplesTxt);
