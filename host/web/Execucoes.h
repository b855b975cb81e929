#pragma once
// The runs of the web interface: one `folha run` child each, its channel
// (progress, questions), its answers, its cancel, its folder and files.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/web/ApiComum.h"
#include "host/web/Sessoes.h"

namespace web {

struct TExecucao;

class TExecucoes {
 public:
  explicit TExecucoes(TContexto& ctx) : ctx_(ctx) {}
  ~TExecucoes();
  // /api/execucoes...: `seg` the path's segments ("api", "execucoes", ...).
  TResposta Atender(const TPedido& p, const TSessao& s, const std::vector<std::string>& seg);
  // Takes back the runs earlier servers left within the retention, removes
  // their folders past it and starts the watch of the unanswered questions
  // and of the retention.
  void Iniciar();
  // Cancels every run still going and waits for their ends.
  void Encerrar();

 private:
  // The aliases of a screen's items that hold companies and periods, whether
  // it reads a file (an item of a path it reads: an import's input), and its
  // grids' columns' captions (read once per screen, with `folha params`).
  struct TAliasesSelecao {
    std::vector<std::string> Empresas, Periodos;
    bool LeArquivo = false;
    std::map<std::string, std::map<std::string, std::string>> Colunas;  // grid -> column -> caption
  };
  TAliasesSelecao AliasesDaTela(const std::string& classe, const TPares& selecao);
  std::shared_ptr<TExecucao> Do(const TSessao& s, const std::string& id);
  json EstadoJson(TExecucao& e);
  json PerguntaComPrazo(const json& pergunta, const TExecucao& e) const;
  std::string DescricaoDaEspera(const json& espera, const TExecucao& e);
  std::string Mensagem(const TExecucao& e) const;
  // The files of the run's folder by name, each with what the screen says
  // it is ("" where it says nothing).
  std::vector<std::pair<std::string, std::string>> ArquivosComLegendas(TExecucao& e);
  void Recarregar();
  std::string NomeDeDownload(TExecucao& e, const std::string& nome, const std::string& legenda);
  std::string Pacote(TExecucao& e);
  void Ler(std::shared_ptr<TExecucao> e);
  void Concluir(TExecucao& e, int codigo, json resultado, std::string erros);
  // The runs of an earlier server whose process still went when taken back
  // (stopped then): concluded by their own result once the process ends.
  void AcompanharOrfas();
  std::string EmpresaEmCalculo(int empresa);
  TResposta Nova(const TPedido& p, const TSessao& s);
  TResposta Lista(const TSessao& s);
  TResposta Responder(const TPedido& p, TExecucao& e);
  void Cancelar(TExecucao& e);
  TResposta Arquivo(TExecucao& e, const std::string& nome);

  // Every second: cancels the runs whose question waited too long, removes
  // the runs and folders past the retention.
  void Vigiar();
  void Recolher();
  // The runs that ended without concluding, within the caps of one user and
  // of all (GuardadasPorUsuario...): the oldest beyond go, with their
  // folders. Called by the watch, which a run that ends wakes.
  void PodarGuardadas();
  // Cancels the live runs of users removed, or whose password changed.
  void EncerrarDeUsuariosIdos();

  TContexto& ctx_;
  std::mutex m_;
  std::map<std::string, std::shared_ptr<TExecucao>> execucoes_;
  // Runs being started, by account (counted by the caps before they are in
  // execucoes_), and the bytes of the files sent with them.
  std::map<std::string, std::size_t> iniciando_;
  std::map<std::string, std::uint64_t> enviandoBytes_;
  std::map<std::string, TAliasesSelecao> aliases_;  // by screen class
  std::thread vigia_;
  std::condition_variable pararVigia_;
  bool parar_ = false;  // under m_
};

}  // namespace web
