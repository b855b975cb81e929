// The bank salary export run: the exporter of the panel's bank and layout,
// the paying account's sequence numbers and the exporter's notices.
#include "staffdesk/exports-imports/bank-export/nmoxDPExportSal.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ArquivoSeguro.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagebase/salarypayment/RemessasRegistradas.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

namespace staffdesk {

namespace {

int Inteiro(const std::string& texto, int padrao = 0) { return pl::StrToIntDef(pl::Trim(texto), padrao); }

constexpr const char* kRelatorioCarta = "nmoxRRCartaBancaria";

// What the run could not pay through the file.
std::string ResumoForaDoArquivo(int favorecidos, double valor) {
  return "Favorecidos não incluídos no arquivo: " + std::to_string(favorecidos) + ", total de R$ " +
         pl::FormatFloat("#,##0.00", valor) + "; pague-os de outra forma.";
}

// The salaries of the period given that the file's dates left out.
std::string ResumoForaDoIntervalo(int favorecidos, double valor) {
  return "Salários do período fora das datas do arquivo: " + std::to_string(favorecidos) + ", total de R$ " +
         pl::FormatFloat("#,##0.00", valor) +
         "; exporte-os num arquivo cujas datas alcancem a data de pagamento deles.";
}

// "1 favorecido" / "3 favorecidos".
std::string Favorecidos(int n, const char* um, const char* varios) {
  return std::to_string(n) + " " + (n == 1 ? um : varios);
}

// Another session holds the row being written: a Firebird lock or update
// conflict (the deadlock of a concurrent update), a PostgreSQL serialization,
// deadlock or lock failure.
bool ConflitoDeBloqueio(const pl::EDatabaseError& e) {
  const long c = e.Codigo();
  const std::string& estado = e.SQLState();
  return c == 335544336 || c == 335544345 || c == 335544451 || c == 335544878 || c == 335545096 ||
         estado == "40001" || estado == "40P01" || estado == "55P03";
}

// A net-value limit of the panel; -1 (no limit) when empty or not a number.
double Limite(pl::TnpqParamItem& item) {
  if (item.IsNull()) return -1;
  try {
    return item.GetAsFloat();
  } catch (const std::exception&) {
    return -1;
  }
}

bool DizSucesso(const std::string& texto) { return texto.rfind("Arquivo gerado com sucesso", 0) == 0; }

// The notices of `de` but its success lines into `resto`; these into
// `sucesso`, with the title they stand under.
void SepararSucesso(const pl::TnAviso& de, pl::TnAviso& resto, pl::TnAviso& sucesso) {
  for (const pl::TnAvisoGrupo& g : de.Grupos()) {
    pl::TnAviso& destino = DizSucesso(g.Titulo) ? sucesso : resto;
    if (!g.Titulo.empty()) destino.AddTituloMensagem(g.Titulo, g.Tipo);
    for (const pl::TnAvisoItem& i : g.Itens) {
      pl::TnAviso& d = DizSucesso(i.Texto) ? sucesso : destino;
      d.Add(i.Tipo, i.Texto, i.Empresa, i.Estab, i.Contrato);
    }
  }
  resto.FTemErros = de.FTemErros;
}

constexpr const char* kNadaGravado = "Nenhum arquivo foi gravado e nenhum número seqüencial foi usado.";

// The first failure a layout reported (an error title or entry), "" when
// none: the payees it left out, each named under its title, are not one.
std::string FalhaDoLeiaute(const pl::TnAviso& aviso) {
  for (const pl::TnAvisoGrupo& g : aviso.Grupos()) {
    if (g.Titulo.rfind("Favorecidos não incluídos no arquivo", 0) == 0) continue;
    if (g.Tipo == pl::ntMsgErro && !g.Titulo.empty()) return g.Titulo;
    for (const pl::TnAvisoItem& i : g.Itens)
      if (i.Tipo == pl::ntMsgErro) return i.Texto;
  }
  return {};
}

// The names the run's files take once published, as the record keeps them.
std::string NomesPublicados() {
  std::string nomes;
  if (const TnPublicacaoArquivos* p = TnPublicacaoArquivos::Atual())
    for (const std::string& n : p->Pendentes()) nomes += (nomes.empty() ? "" : "; ") + n;
  return nomes.substr(0, 1000);
}

pl::Variant ChaveRemessa(const TnContaRemessa& c) {
  return pl::VarArrayOf({c.Empresa, c.Estab, c.Banco, c.Agencia, c.Conta, c.Numero});
}

// A file of the paying account as its record holds it.
struct TnRegistroConta {
  int Numero = 0;
  std::vector<std::string> Nomes;
  std::string Publicado;  // "N" not known to be in place, "S" in place, "" recorded before this was kept
  pl::TDateTime Data = 0;
};

// The account's recorded files, the highest number first.
std::vector<TnRegistroConta> RegistrosDaConta(const pl::TParams& chave) {
  std::vector<TnRegistroConta> r;
  auto ds = pl::ExecutarSQL("RemessaSalario02", chave);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnRegistroConta c;
    c.Numero = ds->Fields(0)->AsInteger();
    const std::string nomes = ds->Fields(1)->AsString();
    for (std::size_t inicio = 0; inicio <= nomes.size();) {
      std::size_t fim = nomes.find("; ", inicio);
      if (fim == std::string::npos) fim = nomes.size();
      const std::string nome = pl::Trim(nomes.substr(inicio, fim - inicio));
      if (!nome.empty()) c.Nomes.push_back(nome);
      inicio = fim + 2;
    }
    c.Publicado = pl::Trim(ds->Fields(2)->AsString());
    c.Data = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsDateTime();
    r.push_back(std::move(c));
  }
  return r;
}

std::string Juntar(const std::vector<std::string>& nomes) {
  std::string t;
  for (const std::string& n : nomes) t += (t.empty() ? "" : ", ") + n;
  return t;
}

// The numbers of the account recorded and not known to have reached the
// folder (a run killed between the commit that records one and the move of
// its file); a number whose file is found under the name its record gives,
// with that number, was delivered (only the record of its publishing was
// lost): so recorded now. Those above the last one delivered (the gap the
// bank sees before the file `esta`, its number; `reenvio`: a re-send of it,
// that pays `pagos`) are named with what to tell the bank. Returns every
// number the bank never got.
std::vector<int> NomearNaoEntregues(pl::TnAviso& aviso, const std::vector<TnRegistroConta>& registradas,
                                    const TnContaRemessa& esta, bool reenvio,
                                    const std::vector<TnFavorecidoRemessa>& pagos,
                                    const TnPublicacaoArquivos* publicacao) {
  int entregue = 0;
  for (const TnRegistroConta& r : registradas)
    if (r.Publicado != "N") entregue = std::max(entregue, r.Numero);
  std::vector<int> naoEntregues;
  const std::string nsa = std::to_string(esta.Numero);
  for (auto it = registradas.rbegin(); it != registradas.rend(); ++it) {
    const TnRegistroConta& r = *it;
    if (r.Publicado != "N") continue;
    TnContaRemessa k = esta;
    k.Numero = r.Numero;
    std::optional<std::int64_t> noLugar;
    bool publicado = !r.Nomes.empty();
    for (const std::string& nome : r.Nomes) {
      const std::optional<std::int64_t> n = publicacao ? publicacao->NumeroNoArquivo(nome) : std::nullopt;
      if (!n || *n != r.Numero) publicado = false;
      if (n && !noLugar) noLugar = n;
    }
    if (publicado) {
      pl::ExecutarSQLDireto("RemessaSalarioUpd", ChaveRemessa(k));
      continue;
    }
    naoEntregues.push_back(r.Numero);
    // The run stopped before the move left its file under a hidden
    // temporary name in that folder, which nothing else may write into
    // again (a web run's folder): gone now, as a write there would sweep it.
    for (const std::string& nome : r.Nomes) {
      const std::filesystem::path pasta = std::filesystem::path(nome).parent_path();
      pl::RemoverTemporariosAbandonados(pasta.empty() ? std::string(".") : pasta.string());
    }
    const bool esteReenvio = reenvio && r.Numero == esta.Numero;
    if (r.Numero <= entregue && !esteReenvio) continue;
    const std::string n = std::to_string(r.Numero);
    std::string texto =
        "O número seqüencial " + n + " desta conta foi registrado" +
        (r.Data > 0 ? " em " + pl::FormatDateTime("dd/mm/yyyy hh:nn", r.Data) : std::string()) +
        (r.Nomes.empty() ? std::string() : " para o arquivo " + Juntar(r.Nomes)) +
        ", mas o arquivo não chegou à pasta (a exportação parou entre o registro do número e a "
        "gravação do arquivo)" +
        (noLugar ? ": o arquivo que está com esse nome tem o número " + std::to_string(*noLugar)
                 : std::string()) +
        ". O banco não recebeu o número " + n + ".";
    if (esteReenvio) {
      aviso.AddAviso(texto + " Este reenvio o entrega.");
      continue;
    }
    const std::vector<TnFavorecidoRemessa> favorecidos = FavorecidosDaRemessa(k);
    std::size_t comuns = 0;
    std::int64_t centavosFora = 0;
    for (const TnFavorecidoRemessa& f : favorecidos) {
      if (std::find(pagos.begin(), pagos.end(), f) != pagos.end())
        ++comuns;
      else
        centavosFora += f.Centavos;
    }
    const std::string este =
        reenvio ? "Este reenvio do número " + nsa : "Este arquivo, de número " + nsa + ",";
    const std::string avisar = "avise o banco de que o número " + n + " não será enviado";
    if (comuns > 0 && comuns == favorecidos.size()) {
      texto += " " + este + " paga os " + std::to_string(comuns) + " favorecidos do número " + n +
               ": antes de enviá-lo, " + avisar + ". Não gere o número " + n +
               " de novo: o banco pagaria esses favorecidos duas vezes.";
    } else if (comuns > 0) {
      texto += " " + este + " paga " + std::to_string(comuns) + " dos " + std::to_string(favorecidos.size()) +
               " favorecidos do número " + n + ": antes de enviá-lo, " + avisar +
               ", e pague de outra forma " +
               (favorecidos.size() - comuns == 1
                    ? std::string("o outro favorecido")
                    : "os " + std::to_string(favorecidos.size() - comuns) + " outros favorecidos") +
               " (R$ " + pl::FormatFloat("#,##0.00", static_cast<double>(centavosFora) / 100) +
               "). Não gere o número " + n + " de novo: o banco pagaria duas vezes os que estão neste.";
    } else {
      texto += " " + este + " não paga os favorecidos dele: antes de enviá-lo, " + avisar +
               ", ou gere o arquivo de número " + n + " exportando de novo com o Número Seqüencial " + n +
               " (um reenvio, confirmado) em outra pasta e envie-o antes deste.";
      if (favorecidos.empty())
        texto +=
            " Os favorecidos do número " + n +
            " não foram registrados: confira que não estão neste arquivo, ou o banco os pagaria duas vezes.";
    }
    aviso.AddAviso(texto);
  }
  return naoEntregues;
}

}  // namespace

TnmoxDPExportSal::TnmoxDPExportSal() = default;
TnmoxDPExportSal::~TnmoxDPExportSal() = default;

void TnmoxDPExportSal::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Exportação Bancária de Salários");
  a.MenuIndex = 70;
}

void TnmoxDPExportSal::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FAviso = std::make_unique<pl::TnAviso>();
  // The run keeps a transaction of its own around the export.
  FNaoCriarTrans = true;
}

void TnmoxDPExportSal::DataModuleDestroy() {
  FCursorDissidio.reset();
  FCursorPerCalc.reset();
  FAviso.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnmoxDPExportSal::Reportar(const std::string& mensagem, std::string_view alias) {
  if (!pl::EhCalcAutoFolha()) {
    if (!alias.empty() && npqDovodOroza->ParamExists(alias)) throw pl::EnParam(Item(alias), mensagem);
    throw pl::Exception(mensagem);
  }
  FAviso->AddErro(mensagem);
  if (!FErroRegistrado) FPrimeiroErro = mensagem;
  FErroRegistrado = true;
}

std::vector<int> TnmoxDPExportSal::EmpresasDoArquivo() {
  std::vector<int> r{Inteiro(Param("CodigoEmpresa"))};
  const std::string outras = pl::Trim(Param("pEmpresasGerar"));
  if (outras.empty()) return r;
  try {
    pl::StrToInclusionExV(outras, pl::tiNumeric);
  } catch (const std::exception&) {
    return r;  // a selection that cannot be read is the exporter's to refuse, in its words
  }
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE 1 = 1 " +
                            pl::FilterInterval("CODIGOEMPRESA", outras) + " ORDER BY 1");
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
  return r;
}

void TnmoxDPExportSal::ConferirFolhaIntacta(const std::vector<int>& empresas, const std::string& lida) {
  // The companies' mark rows held by this transaction up to its commit: a
  // calculation that starts from now on marks them only after the file is
  // recorded (it waits for the rows).
  std::vector<std::int64_t> lista(empresas.begin(), empresas.end());
  const std::string travar = "UPDATE CFGEMPRESAMOX SET CODIGOUSUARIOCALCULANDO = CODIGOUSUARIOCALCULANDO WHERE 1 = 1 " +
                             pl::FilterInterval("CODIGOEMPRESA", pl::MontarInclusao(lista));
  for (int tentativa = 0;; ++tentativa) {
    pl::TSavePoint ponto;
    try {
      pl::ExecutarSQLDireto(travar);
      ponto.Liberar();
      break;
    } catch (const pl::EDatabaseError& e) {
      // Another export held them a moment and committed: once more.
      ponto.Desfazer();
      if (!ConflitoDeBloqueio(e) || tentativa == 20) throw;
    }
  }
  // One that marked them before is running; one that ran between the
  // reading and now recorded other results than the file pays.
  RecusarSeEmCalculo(empresas);
  if (EstadoDosResultados(empresas) != lida)
    throw pl::Exception("Os resultados do cálculo da empresa " + std::to_string(empresas.front()) +
                        " mudaram durante a exportação (um cálculo gravou novos resultados depois da leitura "
                        "dos líquidos): nenhum arquivo foi gravado e nenhum número seqüencial foi usado. Exporte "
                        "de novo.");
}

std::unique_ptr<TmoxOExportBase> TnmoxDPExportSal::CriarExportador(int codigoBanco, int banco) {
  return CriarExportadorSalario(codigoBanco, banco);
}

void TnmoxDPExportSal::ExecutarModelo(const char* modelo, const pl::TParams& params) {
  auto m = pl::GerarDBModelClientDataSet(modelo);
  m->Execute(params);
}

void TnmoxDPExportSal::Executar() {
  FErroRegistrado = false;
  FGerados = 0;
  FPublicados.clear();
  FNumeroRegistrado = 0;
  FReenvio = false;
  FForaDoArquivo = 0;
  FValorForaDoArquivo = 0;
  FForaDoIntervalo = 0;
  FValorForaDoIntervalo = 0;
  FSemRemessa.clear();
  FClasseExportador.clear();
  FAoPublicar = nullptr;
  FErroPublicacao = std::make_shared<std::string>();
  FAvisoGravado = std::make_unique<pl::TnAviso>();
  if (FAviso) FAviso->LimparTodosOsAvisos();
  pl::TnDMDovodOroza::Executar();
  struct TFim {
    TnmoxDPExportSal& t;
    ~TFim() {
      t.FFiltro.clear();
      if (t.FAviso && !t.FAviso->IsEmpty()) t.FAviso->Listar(t.GetMsgTreeLista());
    }
  } fim{*this};
  // A letter that cannot be printed is refused before any file is written
  // or any number taken: afterwards the credit file would be in place.
  if (const std::string impedimento = ImpedimentoCarta(); !impedimento.empty())
    Reportar(impedimento, "pImprimirRel");
  // A check refused inside the automated calculation exports nothing; the
  // company's step fails with the refusal.
  if (FErroRegistrado) {
    pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(Inteiro(Param("CodigoEmpresa")), pl::tGeracaoExportSal,
                                                              pl::tsecaErro, FPrimeiroErro);
    return;
  }
  // The net amounts are read when no calculation of the companies paid runs
  // (one running refuses the export, naming who holds its mark), and the
  // file is recorded only if none ran meanwhile (see ConferirFolhaIntacta).
  const std::vector<int> empresas = EmpresasDoArquivo();
  RecusarSeEmCalculo(empresas);
  // A net of a result that read what changed since is not paid.
  const int periodoPago = Inteiro(Param("CodigoPerCalc"));
  RecusarResultadosDesatualizados(
      empresas, 0, "A exportação do arquivo bancário do período " + std::to_string(periodoPago), periodoPago);
  const std::string folhaLida = EstadoDosResultados(empresas);
  // The sequence numbers stored before the exporter runs stay only when it
  // returned: a file that was not produced gives its number back.
  pl::TnDMConexao* con = pl::nDMConexao();
  const bool aninhada = con && con->InTransaction();
  TnPublicacaoArquivos publicacao;
  pl::TTransacao transacao;
  // Inside a caller's transaction only the export's own work is undone.
  std::optional<pl::TSavePoint> pontoSalvo;
  if (aninhada) pontoSalvo.emplace();
  // The commit of the file's number and the file put in place go together
  // to the end: a stop asked for before them undoes everything (nothing
  // written), one asked for meanwhile waits for their end.
  std::optional<pl::TEtapaAteOFim> gravacao;
  try {
    DoProcess();
    pl::PontoDeEspera("exportacao-lida");
    if (FGerados > 0) ConferirFolhaIntacta(empresas, folhaLida);
    gravacao.emplace("a gravação do arquivo bancário");
    pl::VerificarInterrupcao();
  } catch (...) {
    if (pontoSalvo) {
      pontoSalvo->Desfazer();
      transacao.Commit();
    }
    throw;
  }
  if (pontoSalvo) pontoSalvo->Liberar();
  // The files go in place after the outermost commit, which records their
  // numbers (a caller's, when the export runs inside its transaction).
  const std::vector<std::string> publicados = publicacao.Pendentes();
  publicacao.Publicar(std::move(FAoPublicar));
  FAoPublicar = nullptr;
  transacao.Commit();
  gravacao.reset();
  FPublicados = publicados;
  // Only now is the file truly written and kept.
  if (FAvisoGravado && !FAvisoGravado->IsEmpty()) FAvisoGravado->Listar(GetMsgTreeLista());
  if (!FErroPublicacao->empty()) {
    pl::TnAviso a;
    a.AddAviso("O arquivo está na pasta e o número " + std::to_string(FNumeroRegistrado) +
               " registrado, mas o registro da gravação do arquivo falhou (" + *FErroPublicacao +
               "): a próxima exportação da conta confere o arquivo pelo nome.");
    a.Listar(GetMsgTreeLista());
  }
  // The panel's next numbers read again; the file is written whatever they say.
  if (!pl::ModoTeste()) {
    try {
      npqDovodOroza->SairDoItem("NumeroConta1");
    } catch (const std::exception&) {
    }
  }
  // The file stays written; the run ends as failed so the clerk pays the
  // payees left out some other way. What it kept is said as a cancel's is
  // (the web's "trabalho_mantido"): an undone run keeps nothing.
  if (pl::EhCalcAutoFolha()) return;
  // Nothing paid is no file sent: the run ends as failed, saying why.
  if (FGerados == 0 && FForaDoArquivo == 0 && !FSemRemessa.empty()) throw pl::Exception(FSemRemessa);
  if (FForaDoArquivo > 0 || FForaDoIntervalo > 0) {
    if (!FPublicados.empty()) pl::InformarTrabalhoMantido(ArquivoMantido());
    std::string t;
    if (FForaDoArquivo > 0) t = ResumoForaDoArquivo(FForaDoArquivo, FValorForaDoArquivo);
    if (FForaDoIntervalo > 0)
      t += (t.empty() ? "" : " ") + ResumoForaDoIntervalo(FForaDoIntervalo, FValorForaDoIntervalo);
    throw pl::Exception(t);
  }
}

std::string TnmoxDPExportSal::ArquivoMantido() const {
  std::string nomes;
  for (const std::string& n : FPublicados)
    nomes += (nomes.empty() ? "" : ", ") + std::filesystem::path(n).filename().string();
  const bool varios = FPublicados.size() > 1;
  std::string t = (varios ? "Arquivos " : "Arquivo ") + nomes + (varios ? " gravados" : " gravado");
  if (FNumeroRegistrado > 0)
    t += FReenvio ? " como reenvio do número " + std::to_string(FNumeroRegistrado)
                  : (varios ? " e registrados" : " e registrado") + std::string(" com o número ") +
                        std::to_string(FNumeroRegistrado);
  std::vector<std::string> fora;
  if (FForaDoArquivo > 0)
    fora.push_back(Favorecidos(FForaDoArquivo, "favorecido ficou fora", "favorecidos ficaram fora") +
                   " (R$ " + pl::FormatFloat("#,##0.00", FValorForaDoArquivo) + "), a pagar de outra forma");
  if (FForaDoIntervalo > 0)
    fora.push_back(
        Favorecidos(FForaDoIntervalo, "salário do período ficou fora", "salários do período ficaram fora") +
        " das datas do arquivo (R$ " + pl::FormatFloat("#,##0.00", FValorForaDoIntervalo) +
        "), a exportar em outro arquivo");
  std::string partes;
  for (const std::string& f : fora) partes += (partes.empty() ? "" : "; ") + f;
  return t + ", com os outros favorecidos; " + partes + ".";
}

std::string TnmoxDPExportSal::SemRemessa(const TmoxOGerarSalario& g) {
  static constexpr std::pair<int, const char*> kTipos[] = {
      {2, "férias"}, {3, "rescisões"}, {4, "terceiros"}, {5, "intermitentes"}, {6, "resilições"}};
  const std::string gerar = Param("GerarVlr");
  std::vector<std::string> oQue;
  if (pl::Trim(gerar).empty() || pl::BitLigado(gerar, 1)) {
    std::string periodos;
    for (const char* a : {"pCodigoPerCalcAgrupador", "CodigoPerCalc"})
      if (Inteiro(Param(a)) > 0)
        periodos += (periodos.empty() ? "" : " e ") + std::to_string(Inteiro(Param(a)));
    oQue.push_back(
        periodos.empty()
            ? std::string("salários")
            : "salários " +
                  std::string(periodos.find(' ') == std::string::npos ? "do período " : "dos períodos ") +
                  periodos);
  }
  for (const auto& [tipo, nome] : kTipos)
    if (pl::Trim(gerar).empty() || pl::BitLigado(gerar, tipo)) oQue.push_back(nome);
  std::string pagamentos;
  for (std::size_t i = 0; i < oQue.size(); ++i)
    pagamentos += (i == 0 ? "" : i + 1 == oQue.size() ? " e " : ", ") + oQue[i];
  const std::string datas =
      pl::FormatDateTime("dd/mm/yyyy", g.DataInicial) + " a " + pl::FormatDateTime("dd/mm/yyyy", g.DataFinal);
  std::vector<std::string> motivos;
  auto valor = [](double v) { return " (R$ " + pl::FormatFloat("#,##0.00", v) + ")"; };
  if (g.ForaDoIntervalo > 0)
    motivos.push_back(Favorecidos(g.ForaDoIntervalo, "salário do período tem", "salários do período têm") +
                      " data de pagamento fora das datas do arquivo" + valor(g.ValorForaDoIntervalo));
  if (g.ForaDoArquivo > 0)
    motivos.push_back(Favorecidos(g.ForaDoArquivo, "favorecido tem", "favorecidos têm") +
                      " dados que o banco recusaria ou que o leiaute não paga" + valor(g.ValorForaDoArquivo));
  if (g.SemAgencia > 0)
    motivos.push_back(Favorecidos(g.SemAgencia, "favorecido tem", "favorecidos têm") +
                      " banco e agência sem cadastro em Agências Bancárias");
  if (g.DeixadosPelasEscolhas > 0)
    motivos.push_back(Favorecidos(g.DeixadosPelasEscolhas, "favorecido ficou", "favorecidos ficaram") +
                      " fora por \"Qual Banco\" ou \"Forma de Lançamento\"");
  if (g.LiquidoZerado > 0)
    motivos.push_back(Favorecidos(g.LiquidoZerado, "favorecido tem", "favorecidos têm") + " líquido de 0,00");
  if (g.ForaDosLimites > 0)
    motivos.push_back(Favorecidos(g.ForaDosLimites, "favorecido tem", "favorecidos têm") +
                      " líquido fora dos limites de valor informados");
  std::string t = "Arquivo sem remessa bancária: nenhum pagamento de " + pagamentos +
                  " a gravar com data de pagamento de " + datas +
                  " nos contratos, filiais e bancos escolhidos";
  if (motivos.empty()) {
    t += ".";
  } else {
    std::string m;
    for (std::size_t i = 0; i < motivos.size(); ++i)
      m += (i == 0 ? "" : i + 1 == motivos.size() ? " e " : ", ") + motivos[i];
    t += ": " + m + ", nomeados acima.";
  }
  return t + " " + kNadaGravado;
}

void TnmoxDPExportSal::DepoisExecutareFecharTransacao() {
  pl::TnDMDovodOroza::DepoisExecutareFecharTransacao();
  if (FGerados == 0 || pl::ModoTeste()) return;
  try {
    RunReport();
  } catch (const std::exception& e) {
    // The credit file is in place and its number recorded: the clerk must
    // not run the export again for the letter, which would pay twice.
    if (FPublicados.empty()) throw;
    std::string nomes;
    for (const std::string& n : FPublicados)
      nomes += (nomes.empty() ? "" : ", ") + std::filesystem::path(n).filename().string();
    const bool varios = FPublicados.size() > 1;
    std::string feito = (varios ? "arquivos " : "arquivo ") + nomes + (varios ? " gerados" : " gerado");
    if (FNumeroRegistrado > 0)
      feito += FReenvio ? " como reenvio do número " + std::to_string(FNumeroRegistrado)
                        : (varios ? " e registrados" : " e registrado") + std::string(" com o número ") +
                              std::to_string(FNumeroRegistrado);
    throw pl::EnFalhaAposGravar(feito + "; a carta ao banco não foi impressa: " + e.what(),
                                kSaidaCartaNaoImpressa);
  }
}

std::string TnmoxDPExportSal::ImpedimentoCarta() {
  if (!Item("pImprimirRel").GetAsBoolean() || pl::EhHttpExe() || pl::ModoTeste()) return {};
  // The letter goes with the panel's values and no data: a PDF output
  // prints it only through a layout registered for it.
  if (dynamic_cast<pl::TnReportSinkPdf*>(&pl::ReportSink()) && !pl::RelatorioRegistrado(kRelatorioCarta))
    return std::string("Relatório ") + kRelatorioCarta +
           ": não há leiaute cadastrado para a carta ao banco, que não pode ser impressa; nenhum arquivo foi "
           "gerado e nenhum número seqüencial foi usado. Exporte sem a carta (Imprimir Relatório = Não) ou sem o "
           "PDF (--pdf): a carta sai então como dados, no arquivo CSV " +
           kRelatorioCarta + "_parametros da pasta de saída.";
  return {};
}

void TnmoxDPExportSal::PreencherExportador(TmoxOExportBase& e) {
  const int empresa = Item("CodigoEmpresa").GetAsInteger();
  const std::string emp = pl::ValorParaSQL(pl::Variant(empresa));
  e.GetGerarSalario().SetEmpresasParaRegE(pl::Trim(Param("pEmpresasGerar")));
  e.CodigoEmpresa = empresa;
  e.NomeEstab = pl::VarToStr(
      pl::nDMSQLDataSet().PegarValorCampo("ESTAB", "NomeEstab", "CodigoEstab = 1 and CodigoEmpresa = " + emp));
  e.CodigoEmpEmp = Inteiro(Param("CodigoOutEmpEmp"));
  e.CodigoEstab = Inteiro(Param("CodigoEstab"));
  e.Estabs = Param("Estabs");
  e.TipoOperacao = Inteiro(Param("TipoOperacao"));
  e.QualBanco = Inteiro(Param("QualBanco"));
  e.IgnoraBanco = Param("IgnoraBanco");
  e.CodigoFuncContr = Param("Funcs");
  e.CodigoTerc = Param("Tercs");
  e.NumeroRPA = Param("RPAs");
  e.CodigoBanco = Inteiro(Param("CodigoBanco"));
  const bool outraEmpresa = Inteiro(Param("CodigoOutEmpEmp")) > 0;
  FAgencia = Inteiro(Param(outraEmpresa ? "AgenciaOutraEmpresa" : "AgenciaEmpresa"));
  FConta = pl::Trim(Param(outraEmpresa ? "NumeroContaOutraEmpresa" : "NumeroConta1"));
  if (FConta.empty()) FConta = "0";
  e.AgenciaEmpresa = FAgencia;
  e.NumeroConta = FConta;
  e.AgenciaFunc = Inteiro(Param("AgenciaFunc"));
  e.PensaoJud = static_cast<TnExpPensaoSalario>(std::clamp(Inteiro(Param("PensaoJud")), 0, 2));
  e.GerarValor = Param("GerarVlr");
  e.TipoConta = pl::Trim(Param("pTipoContaExp"));
  e.DataGerac = Item("DataGerac").GetAsDate();
  e.DataPgto = Item("DataPgto").IsNull() ? 0 : Item("DataPgto").GetAsDate();
  e.DataDisponivel = Item("pDataDisponivel").IsNull() ? e.DataGerac : Item("pDataDisponivel").GetAsDate();
  e.DataInicial = Item("DataInicial").GetAsDate();
  e.DataFinal = Item("DataFinal").GetAsDate();
  e.PastaArq = Param("PastaArq");
  e.CodigoDissidio = Inteiro(Param("pCodigoSindDissidio"));
  e.CodigoPerCalcAg = Inteiro(Param("pCodigoPerCalcAgrupador"));
  e.CodigoPerCalculo = Inteiro(Param("CodigoPerCalc"));
  const std::string per = pl::ValorParaSQL(pl::Variant(e.CodigoPerCalculo));
  const pl::Variant compet = pl::nDMSQLDataSet().PegarValorCampo(
      "PeriodoCalculo", "Compet", "CodigoPerCalculo = " + per + " and CodigoEmpresa = " + emp);
  e.DataCompet = compet.IsClear() ? 0 : compet.AsDateTime();
  e.Organs = Param("Organs");
  e.CodigoEmp = Param("CodigoOutEmp");
  e.CodigoSind = Param("CodigoSind");
  e.CodigoTipoContr = Param("CodigoTipoContr");
  e.ValorLiqDe = Limite(Item("pValorLiqDe"));
  e.ValorLiqAte = Limite(Item("pValorLiqAte"));
  const pl::Variant tipo = pl::nDMSQLDataSet().PegarValorCampo(
      "PeriodoCalculo", "CodigoTipoCalc", "CodigoEmpresa = " + emp + " and CodigoPerCalculo = " + per);
  e.CodigoTipoCalc = tipo.IsClear() ? 0 : tipo.AsInteger();
  e.DescrTipoCalc = pl::VarToStr(pl::nDMSQLDataSet().PegarValorCampo(
      "TipoCalculo", "DescrTipoCalc", "CodigoTipoCalc = " + pl::ValorParaSQL(pl::Variant(e.CodigoTipoCalc))));
  e.GerarHolerit = pl::Trim(Param("pExportHolerit")) == "1";
  e.SalarioProf = Inteiro(Param("SalarioProfessor"));
  e.NSA = Inteiro(Param("NumeroSeqArq"));
  e.TipoEvento = Param("pTipoEventoOutros");
  e.DetPlanoSaude = Inteiro(Param("pDetPlanoSaude"));
  e.RazaoEstab = Param("pRazaoEstab");
  e.FormaLancamento = Inteiro(Param("pFormaLancamento"));
  e.Banco = Inteiro(Param("Banco"));
}

void TnmoxDPExportSal::DoProcess() {
  const int empresa = Inteiro(Param("CodigoEmpresa"));
  const int banco = Inteiro(Param("Banco"));
  const int codigoBanco = Inteiro(Param("CodigoBanco"));
  std::unique_ptr<TmoxOExportBase> exportador;
  auto concluir = [&] {
    if (exportador) {
      TmoxOGerarSalario& g = exportador->GetGerarSalario();
      FGerados = g.Gerados;
      FForaDoIntervalo = g.ForaDoIntervalo;
      FValorForaDoIntervalo = g.ValorForaDoIntervalo;
      if (FGerados == 0 && !g.MsgCancelar) {
        exportador->GetGerenteAviso().AddAviso("Arquivo sem remessa bancária.");
        FSemRemessa = SemRemessa(g);
      }
      if (g.ForaDoArquivo > 0)
        exportador->GetGerenteAviso().AddErro(ResumoForaDoArquivo(g.ForaDoArquivo, g.ValorForaDoArquivo));
      if (g.ForaDoIntervalo > 0)
        exportador->GetGerenteAviso().AddErro(
            ResumoForaDoIntervalo(g.ForaDoIntervalo, g.ValorForaDoIntervalo));
      // The success lines wait for the file to be in place (a later check
      // may still refuse it).
      pl::TnAviso resto;
      if (!FAvisoGravado) FAvisoGravado = std::make_unique<pl::TnAviso>();
      SepararSucesso(exportador->GetGerenteAviso(), resto, *FAvisoGravado);
      resto.Listar(GetMsgTreeLista());
      exportador.reset();
    }
    // A bank without layout, recorded inside the automated calculation,
    // fails the company's step instead of passing for a file sent; so do
    // payees left out of the file.
    if (!FErroRegistrado && (FForaDoArquivo > 0 || FForaDoIntervalo > 0) && pl::EhCalcAutoFolha()) {
      FErroRegistrado = true;
      FPrimeiroErro = FForaDoArquivo > 0 ? ResumoForaDoArquivo(FForaDoArquivo, FValorForaDoArquivo)
                                         : ResumoForaDoIntervalo(FForaDoIntervalo, FValorForaDoIntervalo);
    }
    if (FErroRegistrado)
      pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(empresa, pl::tGeracaoExportSal, pl::tsecaErro,
                                                                FPrimeiroErro);
    else
      pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(empresa, pl::tGeracaoExportSal, pl::tsecaConcluido,
                                                                "");
  };
  try {
    if (banco != 0 && codigoBanco == 341 && pl::Trim(Param("pExportHolerit")) == "1" &&
        pl::Trim(Param("CodigoPerCalc")).empty() && pl::BitLigado(Param("GerarVlr"), 1)) {
      Reportar("Para Gerar com Holerit e para Salários, é necessário informar o Período de Cálculo!");
      concluir();
      return;
    }
    // Layout 0 without the PIX file, and any pair without a layout, reports
    // the bank as not available and writes nothing.
    try {
      FClasseExportador = NomeClasseExportadorSalario(codigoBanco, banco);
    } catch (const pl::Exception& e) {
      Reportar(e.what());
      concluir();
      return;
    }
    pl::TParams params;
    params.Add("pNumeroSeqArq", pl::ftInteger).SetAsInteger(0);
    params.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(empresa);
    params.Add("pCodigoEstab", pl::ftInteger).SetAsInteger(Inteiro(Param("CodigoEstab")));
    params.Add("pCodigoBanco", pl::ftInteger).SetAsInteger(codigoBanco);
    params.Add("pNumeroAgencia", pl::ftInteger).SetAsInteger(Inteiro(Param("AgenciaEmpresa")));
    const std::string conta = pl::Trim(Param("NumeroConta1"));
    params.Add("pNumeroConta", pl::ftString).SetAsString(conta.empty() ? "0" : conta);
    params.Add("pNumeroSeqHolerit", pl::ftInteger).SetAsInteger(Inteiro(Param("NumeroSeqHolerit")));
    // The file sequence (G018) only moves forward: without a number the
    // stored one plus 1; a number not greater than the stored one only as
    // the re-send of that file, which keeps the stored number.
    pl::TParams chave;
    for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pCodigoBanco", "pNumeroAgencia", "pNumeroConta"})
      chave.Add(p, params.ParamByName(p).DataType()).SetValue(params.ParamByName(p).Value());
    auto armazenado = pl::ExecutarSQL("EstabAgencia02", chave);
    const bool temConta = !armazenado->Eof();
    const bool temSeq = temConta && !armazenado->Fields(0)->IsNull();
    const int ultimo = temSeq ? armazenado->Fields(0)->AsInteger() : 0;
    armazenado.reset();
    const bool informado = !pl::Trim(Param("NumeroSeqArq")).empty();
    const int nsa = informado ? Inteiro(Param("NumeroSeqArq")) : ultimo + 1;
    if (!informado) Item("NumeroSeqArq").SetAsInteger(nsa);
    bool reenvio = false;
    if (temSeq && nsa <= ultimo) {
      // Only the number of a file the account sent can be sent again: a lower
      // number no recorded file had (the account went from 2 to 5, and 3 is
      // asked) is refused as any lower number. Numbers below the first file
      // recorded are of files sent before the record began.
      pl::TParams uso;
      for (int i = 0; i < chave.Count(); ++i) uso.Add(chave[i].Name(), chave[i].DataType()).SetValue(chave[i].Value());
      uso.Add("pNumeroSeqArq", pl::ftInteger).SetAsInteger(nsa);
      auto u = pl::ExecutarSQL("RemessaSalario01", uso);
      const bool usado = !u->Eof() && u->Fields(0)->AsInteger() > 0;
      const bool registrado = !u->Eof() && !u->Fields(1)->IsNull() && u->Fields(1)->AsInteger() <= nsa;
      u.reset();
      if (!usado && registrado) {
        Reportar("Número seqüencial do arquivo " + std::to_string(nsa) +
                     " não foi usado por nenhum arquivo desta conta e é menor que o último (" +
                     std::to_string(ultimo) + "): informe um número maior que " + std::to_string(ultimo) + ".",
                 "NumeroSeqArq");
        concluir();
        return;
      }
      const std::string pergunta = "O número de seqüência do arquivo " + std::to_string(nsa) +
                                   " já foi usado nesta conta (o último é " + std::to_string(ultimo) +
                                   "). Trata-se do reenvio do arquivo de número " + std::to_string(nsa) + "?";
      if (!pl::EhCalcAutoFolha()) {
        try {
          reenvio = pl::nMessageDlg(pergunta, pl::mtConfirmation, {"Sim", "Não"}, 1, 1) == 0;
        } catch (const std::exception&) {
          reenvio = false;  // nobody to confirm (an unattended run): not a re-send
        }
      }
      if (!reenvio) {
        Reportar("Número seqüencial do arquivo " + std::to_string(nsa) +
                     " já usado nesta conta: informe um número maior que " + std::to_string(ultimo) +
                     ", ou confirme o reenvio do arquivo.",
                 "NumeroSeqArq");
        concluir();
        return;
      }
    }
    params.ParamByName("pNumeroSeqArq").SetAsInteger(nsa);
    pl::TParams reserva;
    reserva.Add("pNumeroSeqArq", pl::ftInteger).SetAsInteger(nsa);
    for (int i = 0; i < chave.Count(); ++i) reserva.Add(chave[i].Name(), chave[i].DataType()).SetValue(chave[i].Value());
    // Taken in this transaction, which records the file: a concurrent export
    // waits for it, then finds the number used, or (Firebird) fails on the
    // row the other export changed. Either way the clerk runs it again; the
    // number is no parameter error.
    if (temConta && !reenvio) {
      std::int64_t tomado = 0;
      try {
        tomado = pl::ExecutarSQLDireto("EstabAgenciaUpd2", reserva);
      } catch (const pl::EDatabaseError& e) {
        if (!ConflitoDeBloqueio(e)) throw;
      }
      if (tomado == 0) {
        Reportar("Número seqüencial do arquivo " + std::to_string(nsa) +
                 " já usado por outra exportação desta conta: execute novamente.");
        concluir();
        return;
      }
    }
    // The account's recorded files, read with its row held.
    const std::vector<TnRegistroConta> registradas =
        temConta ? RegistrosDaConta(chave) : std::vector<TnRegistroConta>{};
    if (pl::Trim(Param("pExportHolerit")) == "1") ExecutarModelo("EstabAgenciaUpd1", params);
    exportador = CriarExportador(codigoBanco, banco);
    if (pl::EhCalcAutoFolha())
      exportador->GetGerenteAviso().AddTituloMensagem("Geração de Exportação de Salários", pl::ntMsgConfirmacao);
    if (reenvio)
      exportador->GetGerenteAviso().AddAviso("Reenvio do arquivo de número seqüencial " + std::to_string(nsa) +
                                             "; o último número da conta continua " + std::to_string(ultimo) + ".");
    // A number asked above the next one leaves numbers the bank expects.
    if (temSeq && !reenvio && nsa > ultimo + 1) {
      const std::string faltam =
          nsa == ultimo + 2 ? "o número " + std::to_string(ultimo + 1)
                            : "os números " + std::to_string(ultimo + 1) + " a " + std::to_string(nsa - 1);
      exportador->GetGerenteAviso().AddAviso(
          "O número seqüencial " + std::to_string(nsa) + " pula " + faltam + " desta conta (o último é " +
          std::to_string(ultimo) + "): o banco espera o número " + std::to_string(ultimo + 1) +
          " e pode recusar este arquivo; antes de enviá-lo, avise o banco de que " +
          (nsa == ultimo + 2 ? "esse número não será enviado." : "esses números não serão enviados."));
    }
    PreencherExportador(*exportador);
    exportador->Executar();
    TmoxOGerarSalario& g = exportador->GetGerarSalario();
    FForaDoArquivo = g.ForaDoArquivo;
    FValorForaDoArquivo = g.ValorForaDoArquivo;
    TnPublicacaoArquivos* publicacao = TnPublicacaoArquivos::Atual();
    // A layout that reported a failure of its own, or wrote no file for the
    // payees it read, publishes nothing and takes no number: the run ends as
    // failed. Payees left out by name are no failure of the file, which
    // pays the others.
    if (const std::string falha = FalhaDoLeiaute(exportador->GetGerenteAviso()); !falha.empty())
      throw pl::Exception(falha + (falha.back() == '.' ? " " : ". ") + kNadaGravado);
    if (g.Gerados > 0 && publicacao && publicacao->Pendentes().empty())
      throw pl::Exception("O leiaute do banco " + std::to_string(codigoBanco) + " não gravou o arquivo dos " +
                          std::to_string(g.Gerados) + " favorecidos lidos. " + kNadaGravado);
    // A confirmed replacement named, with the number the replaced file
    // carries in its own header.
    if (publicacao)
      for (const std::string& nome : publicacao->Substituidos()) {
        const std::optional<std::int64_t> numero = publicacao->NumeroSubstituido(nome);
        exportador->GetGerenteAviso().AddAviso(
            "Arquivo " + nome + " substituído: " +
            (numero ? "ele tinha o número seqüencial " + std::to_string(*numero) + "."
                    : "o cabeçalho dele não traz um número seqüencial que se possa ler."));
      }
    // What this file pays that another recorded file already pays (the same
    // payee for the same payroll, receipt, termination ...): sending both
    // pays it twice. Asked as the replacement in the same folder is (that
    // one already asked, naming its number); a re-send of this very number
    // replaces it.
    const TnContaRemessa esta{empresa,
                              Inteiro(Param("CodigoEstab")),
                              codigoBanco,
                              Inteiro(Param("AgenciaEmpresa")),
                              conta.empty() ? std::string("0") : conta,
                              nsa};
    // The account's numbers the bank never got, named with what to tell it.
    const std::vector<int> naoEntregues = g.Gerados > 0 && temConta
                                              ? NomearNaoEntregues(exportador->GetGerenteAviso(), registradas,
                                                                   esta, reenvio, g.Pagos, publicacao)
                                              : std::vector<int>{};
    if (g.Gerados > 0 && reenvio) {
      if (const std::optional<TnRemessaRegistrada> anterior = RemessaRegistrada(esta);
          anterior && !anterior->Mudados.empty())
        exportador->GetGerenteAviso().AddAviso(
            "O arquivo registrado com o número " + std::to_string(nsa) + " estava desatualizado (" +
            DescreverMudancas(anterior->Mudados) + "): este reenvio paga os atuais.");
    }
    if (g.Gerados > 0) {
      std::vector<std::string> substituidos;
      if (publicacao) substituidos = publicacao->Substituidos();
      for (const TnRemessaRegistrada& r : RemessasQuePagam(g.Pagos)) {
        const TnContaRemessa& k = r.Conta;
        const bool estaConta = k.Empresa == esta.Empresa && k.Estab == esta.Estab && k.Banco == esta.Banco &&
                               k.Agencia == esta.Agencia && k.Conta == esta.Conta;
        // A file the bank never got pays no one; this number's file is
        // replaced by its re-send.
        if (estaConta && (k.Numero == nsa || std::find(naoEntregues.begin(), naoEntregues.end(), k.Numero) !=
                                                 naoEntregues.end()))
          continue;
        const bool substituido =
            std::find(substituidos.begin(), substituidos.end(), r.Nome) != substituidos.end();
        // What it pays of this file, and what it may pay (a file an earlier
        // version recorded without what it paid, as the update read it).
        std::vector<TnFavorecidoRemessa> comuns, talvez;
        for (const TnFavorecidoRemessa& f : g.Pagos) {
          const auto it = std::find(r.Favorecidos.begin(), r.Favorecidos.end(), f);
          if (it != r.Favorecidos.end()) (it->Talvez ? talvez : comuns).push_back(f);
        }
        if (comuns.empty() && talvez.empty()) continue;
        // Replaced in its folder (the clerk confirmed it): the file may have
        // gone to the bank already, and the bank then pays both.
        if (substituido) {
          exportador->GetGerenteAviso().AddAviso(
              "O arquivo substituído era o " + DescreverRemessa(r) + ", e " + std::to_string(comuns.size()) +
              " dos " + std::to_string(g.Pagos.size()) +
              " favorecidos deste estavam nele: se ele já foi enviado ao banco, enviar este paga esses "
              "favorecidos duas vezes. Avise o banco de que o número " +
              std::to_string(k.Numero) + " não vale mais, ou não envie este arquivo.");
          continue;
        }
        // A payroll's period named as before; other payments by what they pay.
        const bool umPeriodo =
            !comuns.empty() && std::all_of(comuns.begin(), comuns.end(), [&](const TnFavorecidoRemessa& f) {
              return f.TipoPagto == tpFolha && f.Periodo == comuns.front().Periodo;
            });
        const std::string quantos = std::to_string(comuns.size()) + " dos " + std::to_string(g.Pagos.size());
        constexpr std::size_t kNomeados = 5;
        auto nomear = [&](const std::vector<TnFavorecidoRemessa>& v) {
          const std::vector<TnFavorecidoRemessa> nomeados(
              v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(v.size(), kNomeados)));
          return DescreverPagamentos(nomeados) +
                 (v.size() > kNomeados ? " e mais " + std::to_string(v.size() - kNomeados) : "");
        };
        std::string fato;
        const bool incerto = comuns.empty();
        if (incerto) {
          const bool varios = r.Arquivos > 1;
          fato = "Pagamentos talvez já exportados: " + std::to_string(talvez.size()) + " dos " +
                 std::to_string(g.Pagos.size()) +
                 " pagamentos deste arquivo, calculados antes da atualização do banco, podem estar " +
                 (varios ? "num dos " : "no ") + DescreverRemessa(r) +
                 ", que a versão anterior do programa gravou " +
                 (varios ? "sem registrar o que pagavam" : "sem registrar o que pagava") +
                 "; são os pagamentos " + nomear(talvez);
        } else if (umPeriodo) {
          fato = "O período " + std::to_string(comuns.front().Periodo) + " já foi exportado: " + quantos +
                 " favorecidos deste arquivo já estão no " + DescreverRemessa(r);
        } else {
          fato = "Pagamentos já exportados: " + quantos + " pagamentos deste arquivo já estão no " +
                 DescreverRemessa(r) + "; são os pagamentos " + nomear(comuns);
        }
        if (!r.Mudados.empty())
          fato += "; " + DescreverMudancas(r.Mudados) + ": o arquivo registrado está desatualizado";
        fato += incerto ? std::string(r.Arquivos > 1 ? ". Se um deles" : ". Se ele") +
                              " os pagou e os dois arquivos forem enviados, o banco paga esses favorecidos "
                              "duas vezes."
                        : ". Se os dois arquivos forem enviados, o banco paga esses favorecidos duas vezes.";
        bool sim = false;
        if (!pl::EhCalcAutoFolha()) {
          try {
            sim = pl::nMessageDlg(fato + " Deseja gerar este arquivo mesmo assim?", pl::mtConfirmation,
                                  {"Sim", "Não"}, 1, 1) == 0;
          } catch (const std::exception&) {
            sim = false;  // nobody to answer: nothing written
          }
        }
        if (!sim && incerto)
          throw pl::Exception(
              fato +
              " Nenhum arquivo foi gravado e nenhum número seqüencial foi usado. Confira o arquivo "
              "anterior: se ele não paga esses favorecidos, confirme a pergunta.");
        if (!sim)
          throw pl::Exception(
              fato + " Nenhum arquivo foi gravado e nenhum número seqüencial foi usado. Para " +
              "corrigir o arquivo registrado, gere-o de novo com o número seqüencial " +
              std::to_string(k.Numero) + " (reenvio); para pagar de novo, confirme a pergunta.");
        exportador->GetGerenteAviso().AddAviso(fato + " Gerado mesmo assim, por confirmação.");
      }
    }
    if (g.Gerados > 0 && temConta) {
      FNumeroRegistrado = nsa;
      FReenvio = reenvio;
      // Once the files are in place, the number's record says so (a re-send
      // delivers a number that never reached the bank).
      auto erro = FErroPublicacao;
      FAoPublicar = [esta, erro] {
        try {
          pl::TTransacao t;
          pl::ExecutarSQLDireto("RemessaSalarioUpd", ChaveRemessa(esta));
          t.Commit();
        } catch (const std::exception& e) {
          *erro = e.what();
        }
      };
      // The payments recorded with the file's number (a re-send replaces
      // them), and the number with its file, in the transaction that took
      // it; a re-send's file takes the record of its number (its name and
      // time), as the first run's did: the record names the file that pays
      // them now.
      RegistrarFavorecidosRemessa(esta, g.Pagos);
      pl::TParams remessa;
      for (int i = 0; i < chave.Count(); ++i)
        remessa.Add(chave[i].Name(), chave[i].DataType()).SetValue(chave[i].Value());
      remessa.Add("pNumeroSeqArq", pl::ftInteger).SetAsInteger(nsa);
      remessa.Add("pNomeArquivo", pl::ftString).SetAsString(NomesPublicados());
      remessa.Add("pDataGeracao", pl::ftDateTime).SetAsDateTime(pl::Now());
      if (!reenvio || pl::ExecutarSQLDireto("RemessaSalarioUpd2", remessa) == 0)
        pl::ExecutarSQLDireto("RemessaSalarioIns", remessa);
    }
    if (g.Gerados == 0 && temConta && !reenvio) {
      // Nothing paid: no remittance takes the number.
      params.ParamByName("pNumeroSeqArq").SetAsInteger(ultimo);
      if (temSeq) ExecutarModelo("EstabAgenciaUpd", params);
      else
        pl::ExecutarSQLDireto("EstabAgenciaUpd3", chave);
    } else if (exportador->NSA > std::max(nsa, ultimo)) {
      // A layout that numbers more than one file or payment from it.
      Item("NumeroSeqArq").SetAsInteger(exportador->NSA);
      params.ParamByName("pNumeroSeqArq").SetAsInteger(exportador->NSA);
      ExecutarModelo("EstabAgenciaUpd", params);
    }
  } catch (...) {
    concluir();
    throw;
  }
  concluir();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPExportSal);
