// The output of a group: kind 1 posts its entries into the accounting
// module, kind 2 names its file and hands it to the writer of the layout;
// the closing message of a file run.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "wagebase/accounting/files/GeradoresArqCtb.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"
#include "wagebase/accounting/posting/nMoxDPContabiliza.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

using namespace pl;

namespace {

// Sends the entries collected in FCtb to the output chosen by FTipoCtb. Posting hands them to a
// data module that is created once and reused, then reports through FTemErro and ListaMensagem.
// File output splits by layout code: a generator returns the name of its file, while an older
// writer is given a name from NomeArquivoTexto beforehand. Layout 2 gathers its groups into one
// file that is finished in ConcluirArquivoAcumulado, so that call must come before
// MensagemFinalArquivo, which checks the path kept in FCaminhoGravado.
std::string N4(std::int64_t v) { return nFormatStr("0000", v); }

// Generators of the table-driven layouts, by code.
const char* ClasseGerador(int codigo) {
  // Null means that no generator takes the code, and the callers use it as that test. Codes 63 and
  // 66 are absent because the older writers take them.
  switch (codigo) {
    case 47: return "TnMoxArquivoLindar";
    case 48: return "TnMoxArquivoQuoral";
    case 49: return "TnMoxArquivoQXN";
    case 50: return "TnMoxArquivoLinx";
    case 51: return "TnMoxArquivoMicrosigaFixo";
    case 52: return "TnMoxArquivoMicrosigaVariavel";
    case 53: return "TnMoxArquivoSE";
    case 54: return "TnMoxArquivoTotvs";
    case 55: return "TnMoxArquivoPrimus";
    case 56: return "TnMoxArquivoMegaERP";
    case 57: return "TnMoxArquivoSapiens";
    case 58: return "TnMoxArquivoHoskel";
    case 59: return "TnMoxArquivoKugelFilial";
    case 60: return "TnMoxArquivoTSystems";
    case 61: return "TnMoxArquivoLinx2";
    case 62: return "TnMoxArquivoDovrell";
    case 64: return "TnMoxArquivoSAP2";
    case 65: return "TnMoxArquivoExactus";
    case 67: return "TnMoxArquivoPerso";
    case 68: return "TnMoxArquivoAvaCorp";
    case 69: return "TnMoxOGerarArqXlsCtbSapBusinessOne";
    case 70: return "TnMoxArquivoSiscontNet";
    default: return nullptr;
  }
}

// Together with ClasseGerador this covers codes 1 to 70 without overlap. A code in both would pass
// validation but go to the generator, which GerarSaidaGrupo tests first.
bool EscritorAntigo(int codigo) { return (codigo >= 1 && codigo < 47) || codigo == 63 || codigo == 66; }

// The generators that take the plain folder instead of the company's.
bool PastaGeral(int codigo) {
  // Serves to rebuild the full path from the name a generator returns. A code on the wrong side
  // would make MensagemFinalArquivo look in the other folder and, finding no file there, say
  // nothing.
  switch (codigo) {
    case 51: case 52: case 53: case 54: case 60: case 62: case 65: case 67: return true;
    default: return false;
  }
}

bool TemBarra(const std::string& s) { return s.find_first_of("/\\") != std::string::npos; }

}  // namespace

void TmoxOContabilizacao::ValidarSaidaArquivo(const TRequisicao& r) const {
  const int codigo = r.TipoArqTexto;
  if (!EscritorAntigo(codigo) && !ClasseGerador(codigo))
    throw Exception("Layout de arquivo contábil inválido: " + std::to_string(codigo) + ".");
  // The typed texts that become part of a file name stay inside the folder.
  const bool doctoNoNome = codigo == 23 || codigo == 46 || codigo == 42 || codigo == 50 || codigo == 61 ||
                           codigo == 70;
  // Layouts 23, 42 and 46 put this text into the name built by NomeArquivoTexto, where a slash
  // would be read as a folder; layout 41 does the same with the companies text.
  if (doctoNoNome && TemBarra(r.NumeroDocto))
    throw Exception("O número do documento não pode conter os caracteres \"/\" ou \"\\\".");
  if (codigo == 41 && TemBarra(r.Empresas))
    throw Exception("O texto das empresas não pode conter os caracteres \"/\" ou \"\\\".");
}

// Unless EhCalcAutoFolha holds, the requested folder is used as it stands and the company
// arguments play no part. Otherwise separate files go to a folder such as "Empresa 0012 - Nome/"
// and the rest to "Geral/". Slashes are taken out of the company name so that it stays one folder
// level. The folder is created as a side effect of asking for its path.
std::string TmoxOContabilizacao::PastaArquivo(int codigoEmpresa, const std::string& nomeEmpresa) {
  std::string pasta;
  if (!EhCalcAutoFolha()) {
    pasta = IncluirBarraFinal(FReq.PastaArq);
  } else if (GerarArqSeparado) {
    pasta = IncluirBarraFinal(FReq.PastaArq) + "Empresa " + nFormatStr("0000", codigoEmpresa) +
            (nomeEmpresa.empty() ? std::string() : " - " + RemoverBarraContraBarraString(nomeEmpresa)) + "/";
  } else {
    pasta = IncluirBarraFinal(FReq.PastaArq) + "Geral/";
  }
  CriarPasta(pasta);
  return pasta;
}

// Besides building the path, some layouts rewrite FReq.NumeroDocto through the reference docto.
// The writer receives that value, so this must run before GerarArquivoTexto.
std::string TmoxOContabilizacao::NomeArquivoTexto(const TGrupo& g) {
  const int codigo = FReq.TipoArqTexto;
  std::string& docto = FReq.NumeroDocto;
  const std::string empresa = N4(g.CodigoEmpresa), periodo = N4(g.CodigoPerCalculo);
  // This is the period of the request, while periodo is that of the group. A name built on perRef
  // alone, as in layout 2, does not change from group to group.
  const std::string perRef = N4(FReq.CodigoPerCalculo);
  const TDateTime data = FReq.DataLcto;
  auto grupo = [&] { return PastaArquivo(g.CodigoEmpresa, g.NomeEmpresa); };
  auto daEmpresa = [&] { return PastaArquivo(g.CodigoEmpresa); };
  auto geral = [&] { return PastaArquivo(0); };
  switch (codigo) {
    case 1: case 39: case 63: return grupo() + empresa + perRef + ".mox";
    case 2: return geral() + "ctb" + perRef + ".mox";
    case 4: return daEmpresa() + "ctb" + empresa + "." + periodo;
    case 12: return geral() + "importa.fol";
    case 20:
      docto = empresa;
      return grupo() + empresa + perRef + ".mox";
    case 21: return grupo() + empresa + perRef + ".CSV";
    case 22:
      docto = nFormatStr("000", g.CodigoEmpresa);
      return geral() + "loct" + FormatDateTime("mmyy", data) + ".001";
    case 23: case 46: {
      // A start past the end gives an empty part, where substr alone would throw. The text
      // 01123jan splits into 01, JAN and 123 and gives 01JAN123.CON; 01 alone gives 01.CON.
      auto parte = [&](std::size_t de, std::size_t n) { return de < docto.size() ? docto.substr(de, n) : ""; };
      return geral() + parte(0, 2) + UpperCase(parte(5, 3)) + parte(2, 3) + ".CON";
    }
    case 27: return daEmpresa() + empresa + periodo + ".txt";
    case 31: return geral() + "RELFI.DAD";
    case 36: {
      const std::string nome = daEmpresa() + empresa + periodo + ".txt";
      docto = periodo;
      return nome;
    }
    case 37: {
      const std::string nome = daEmpresa() + empresa + periodo + ".mox";
      docto = std::to_string(g.CodigoEmpresa);
      return nome;
    }
    case 38: {
      const std::string nome = daEmpresa() + empresa + periodo + ".txt";
      docto = std::to_string(g.CodigoPerCalculo);
      return nome;
    }
    case 40: return daEmpresa() + empresa + periodo + ".csv";
    case 41: {
      std::string e = FReq.Empresas;
      // Pads to three characters, so 7 becomes 007; longer text stays as typed.
      if (e.size() < 3) e.insert(0, 3 - e.size(), '0');
      return geral() + "FP" + FormatDateTime("mmyyyy", data) + "." + e;
    }
    // Text after the first semicolon is left out: 15;3 gives LOTD15.txt. Without a semicolon find
    // returns npos and the whole text is used.
    case 42: return geral() + "LOTD" + docto.substr(0, docto.find(';')) + ".txt";
    case 43: return geral() + "Calvetti " + FormatDateTime("mm yyyy", data) + ".txt";
    case 44: return geral() + "Pravel" + FormatDateTime("mm_yyyy", data) + ".txt";
    default: return daEmpresa() + empresa + periodo + ".mox";
  }
}

void TmoxOContabilizacao::GerarArquivoTexto(int codigo, const TGrupo& g) {
  TkivOGerarArqTxtCtb gerador;
  gerador.Gerar(FReq.CodigoTipoCalc, codigo, FReq.DataLcto, FReq.NumeroDocto, FNomeArq, FCtb.get(), g.CodigoEmpresa);
}

void TmoxOContabilizacao::GerarSaidaGrupo(const TGrupo& g) {
  if (FTipoCtb == tcContabilizar) {
    if (!FDPContabiliza) FDPContabiliza = CriarDMNovo("TnMoxDPContabiliza");
    auto* dm = dynamic_cast<TnMoxDPContabiliza*>(FDPContabiliza);
    if (!dm) throw Exception("A classe \"TnMoxDPContabiliza\" não é do tipo esperado.");
    dm->SetProgresso(Progresso);
    dm->SetDadosFolha(FCtb.get());
    dm->Item("pCodigoPerCalculo").SetAsInteger(g.CodigoPerCalculo);
    dm->Item("pCodigoEmpresa").SetAsInteger(g.CodigoEmpresa);
    dm->Item("pDataLcto").SetAsDate(FReq.DataLcto);
    dm->Executar();
    FTemErro = dm->TemErro;
    // Groups that ended in error add nothing to the run's count.
    if (!dm->TemErro) FLctosContabeisGravados += dm->QtdeLctoCtbGerado;
    const bool comNo = ListaMensagem && g.NoEmpresa != 0;
    // Two cases count as cancelled: no entry was generated for a company that has a message node,
    // or the module failed while EhCalcAutoFolha holds. Without a node, a count of zero alone does
    // not set FTemErro.
    if ((dm->QtdeLctoCtbGerado < 1 && comNo) || (EhCalcAutoFolha() && dm->TemErro)) {
      const std::string texto = "Contabilização Cancelada. Foram cancelados todos os lançamentos contábeis.";
      FTemErro = true;
      if (comNo) {
        ListaMensagem->SetarIconErro(g.NoEmpresa);
        ListaMensagem->MsgTree(ntMsgErro, texto, g.NoEmpresa);
        if (EhCloud()) ListaMensagem->MsgTree(ntMsgInformacao, dm->MensagemErro, g.NoEmpresa);
      }
      AtualizarStatusEtapaConfig(g.CodigoEmpresa, texto);
    } else if (dm->QtdeLctoCtbGerado >= 1 && comNo) {
      ListaMensagem->MsgTree(ntMsgConfirmacao,
                             std::to_string(dm->QtdeLctoCtbGerado) + " Lançamentos contábeis gerados", g.NoEmpresa);
      if (dm->QtdeLctoGerGerado >= 1)
        ListaMensagem->MsgTree(ntMsgConfirmacao,
                               std::to_string(dm->QtdeLctoGerGerado) + " Lançamentos gerenciais gerados",
                               g.NoEmpresa);
    }
    return;
  }
  if (FTipoCtb != tcArquivo) return;

  const int codigo = FReq.TipoArqTexto;
  if (ClasseGerador(codigo)) {
    if (!EhLeiauteGerador(codigo)) NaoDisponivel(ClasseGerador(codigo));
    TParamArqCtb p;
    p.DataLcto = FReq.DataLcto;
    // Text that is not a single number gives 0. The company folder follows this requested code,
    // while CodigoEmpresaGrupo carries the company of the group being written.
    p.CodigoEmpresa = StrToIntDef(Trim(FReq.Empresas), 0);
    p.PastaEmpresa = PastaArquivo(p.CodigoEmpresa);
    p.PastaGeral = PastaArquivo(0);
    p.NumeroDocto = FReq.NumeroDocto;
    p.CodigoEmpresaGrupo = g.CodigoEmpresa;
    p.CodigoPerCalculo = g.CodigoPerCalculo;
    p.DataInicialFolha = g.DataInicialFolha;
    p.DataFinalFolha = g.DataFinalFolha;
    p.Compet = g.Compet;
    p.CodigoLayoutContabilizacao = FReq.CodigoLayoutContabilizacao;
    p.CurPlanoEspec = FCurPlanoEspec.get();
    FArquivoNomeado = true;
    const std::optional<std::string> nome = GerarArquivoLeiauteGerador(codigo, FCtb.get(), p);
    // Without a returned name, FNomeArq and FCaminhoGravado keep their earlier values.
    if (nome) {
      FNomeArq = *nome;
      FCaminhoGravado = JuntarCaminho(PastaGeral(codigo) ? p.PastaGeral : p.PastaEmpresa, *nome);
    }
    return;
  }

  FNomeArq = NomeArquivoTexto(g);
  FArquivoNomeado = true;
  // Created for the first file of the run and kept for later groups; a new object would replace
  // the one that holds the parts already appended.
  if (codigo == 2 && FPrimeiroArquivo) FArquivoAcumulado = std::make_unique<TArquivoSeguro>(FNomeArq);
  FPrimeiroArquivo = false;
  if (codigo == 20) FReq.NumeroDocto = N4(g.CodigoEmpresa);
  if (codigo == 2 && FArquivoAcumulado) {
    // Each company's part is written into a private folder of its own, then
    // appended to the run's file: the run's file is written by its own
    // writer only, and a failure names the file the clerk asked for.
    const std::string nome = FNomeArq;
    // mkdtemp replaces the six X characters in place, hence a writable string, and creates the
    // folder with access for its owner alone.
    std::string molde = PegarDirTemp() + "contabilizacao-XXXXXX";
    if (!::mkdtemp(molde.data()))
      throw Exception("Não foi possível gravar o arquivo " + nome + ": " + DescricaoErroGravacao(errno) + ".");
    // Declared once the folder exists, so the folder is removed on each way out of the block,
    // exceptions included. The error_code overload keeps a failed removal from throwing inside the
    // destructor.
    struct TRemover {
      std::string pasta;
      ~TRemover() {
        std::error_code ec;
        std::filesystem::remove_all(pasta, ec);
      }
    } remover{molde};
    const std::string parte = molde + "/" + std::filesystem::path(nome).filename().string();
    // GerarArquivoTexto takes its target from FNomeArq, so the member points at the part for the
    // time of the call and gets the real name back on success and on failure alike.
    FNomeArq = parte;
    try {
      const TGravacaoPrivada privada;
      GerarArquivoTexto(codigo, g);
    } catch (const std::exception& e) {
      FNomeArq = nome;
      // The part and its temporary name stand for the file being written.
      static const std::regex kTemporario(R"([^"' ]*/contabilizacao-[A-Za-z0-9]{6}/[^"' :]*)");
      throw Exception(std::regex_replace(std::string(e.what()), kTemporario, nome));
    }
    FNomeArq = nome;
    // A group for which the writer made no file appends nothing. FCaminhoGravado is not set here,
    // because the run's file is not concluded yet.
    if (ArquivoExiste(parte)) FArquivoAcumulado->Escrever(LerArquivo(parte));
    return;
  }
  GerarArquivoTexto(codigo, g);
  FCaminhoGravado = FNomeArq;
}

void TmoxOContabilizacao::ConcluirArquivoAcumulado() {
  if (!FArquivoAcumulado) return;
  // Ownership moves to a local, so the member is empty even if Concluir throws, and a second call
  // does nothing.
  std::unique_ptr<TArquivoSeguro> a = std::move(FArquivoAcumulado);
  // A run that wrote nothing names no file and leaves the earlier one.
  std::error_code ec;
  // A size that cannot be read is treated like an empty file, and the temporary file is discarded.
  if (std::filesystem::file_size(a->Temporario(), ec) == 0 || ec) {
    a->Descartar();
    return;
  }
  a->Concluir();
  FCaminhoGravado = a->Destino();
}

void TmoxOContabilizacao::MensagemFinalArquivo() {
  if (!ListaMensagem || !FArquivoNomeado) return;
  // Only a file that was written is named.
  if (FCaminhoGravado.empty() || !ArquivoExiste(FCaminhoGravado)) return;
  // Layout 2 is announced in either kind of run, by FNomeArq. Other layouts are announced by their
  // full path when EhCalcAutoFolha holds; otherwise no message is added.
  if (FTipoArqTexto == 2)
    ListaMensagem->MsgTree(ntMsgInformacao, "Nome do arquivo texto: " + FNomeArq);
  else if (EhCalcAutoFolha())
    ListaMensagem->MsgTree(ntMsgInformacao, "Nome do arquivo: " + FCaminhoGravado);
}
