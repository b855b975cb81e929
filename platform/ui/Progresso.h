#pragma once
// Progress frame of a run: a total bar, an optional partial bar and their
// captions. Every change goes to a sink (the host prints it); every step
// checks for cancellation and raises EAbort once the run was cancelled.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pl {

struct TnEstadoProgresso {
  bool Visivel = false;
  bool Multiplo = false;          // two bars (total and partial)
  bool Circular = false;          // total bar without known end
  bool CircularParcial = false;   // partial bar without known end
  std::string Texto;              // caption of the total bar
  std::string TextoParcial;       // caption of the partial bar
  long long Total = 0;
  long long Posicao = 0;
  long long TotalParcial = 0;
  long long PosicaoParcial = 0;
};

using TnSinkProgresso = std::function<void(const TnEstadoProgresso&)>;

class TnFraProgresso {
 public:
  // Without a sink the process-wide one (SetSinkProgressoPadrao) is used.
  explicit TnFraProgresso(TnSinkProgresso sink = {});
  TnFraProgresso(const TnFraProgresso&) = delete;
  TnFraProgresso& operator=(const TnFraProgresso&) = delete;

  // The parent argument of the screens is accepted and ignored.
  void Mostrar(const void* pai = nullptr);
  void MostrarMultiplo(const void* pai = nullptr);
  void MostrarTexto(const void* pai, std::string_view texto);
  void MostrarSimples(const void* pai = nullptr);
  void Esconder();

  void ConfigurarProgressoTotal(long long total, std::string_view texto = {});
  void ConfigurarProgressoParcial(long long total, std::string_view texto = {});
  // Sized by the rows of a dataset.
  template <class DS>
    requires requires(DS& d) { d.RecordCount(); }
  void ConfigurarProgressoTotal(DS& ds, std::string_view texto = {}) {
    ConfigurarProgressoTotal(static_cast<long long>(ds.RecordCount()), texto);
  }
  template <class DS>
    requires requires(DS& d) { d.RecordCount(); }
  void ConfigurarProgressoParcial(DS& ds, std::string_view texto = {}) {
    ConfigurarProgressoParcial(static_cast<long long>(ds.RecordCount()), texto);
  }

  // One step of a bar. Callers pass 0 or 1 for one step; a count above 1
  // advances that many (runs that report items done in a batch).
  void IncProgressoTotal(long long passo = 1);
  void IncProgressoParcial(long long passo = 1);
  // One step of a bar, showing the text; the number is the platform's 0 or 1
  // and does not change the step.
  void IncProgressoTotal(std::string_view texto, long long passo = 1);
  void IncProgressoParcial(std::string_view texto, long long passo = 1);
  // Captions of the total and partial bars.
  void Progresso(std::string_view texto, std::string_view detalhe = {});
  void Progresso(long long posicao, long long total);
  void SetTexto(std::string_view texto);
  void SetTextoParcial(std::string_view texto);
  void SetEhCircular(bool circular);
  void SetEhCircularParcial(bool circular);

  const TnEstadoProgresso& Estado() const { return estado_; }

  // Asks the run to stop: the next step raises EAbort. Safe from another thread.
  void Cancelar() { cancelado_ = true; }
  bool Cancelado() const;
  // Raises EAbort when this frame or the whole process was cancelled.
  void VerificarCancelamento() const;
  // Cancels every run of the process (e.g. on Ctrl+C).
  static void CancelarTodos();
  static void LimparCancelamentoGeral();

 private:
  void Avisar();

  TnSinkProgresso sink_;
  TnEstadoProgresso estado_;
  std::atomic<bool> cancelado_{false};
};

// New frame of a screen (the owner argument is accepted and ignored).
std::unique_ptr<TnFraProgresso> CriarProgresso(const void* owner = nullptr);
// The process-wide frame, for code that has none of its own.
TnFraProgresso& GetProgresso();
// Sink of frames created without one.
void SetSinkProgressoPadrao(TnSinkProgresso sink);
// A sink that writes a line to stderr when a caption or the whole percentage changes.
TnSinkProgresso SinkProgressoStderr();
// A bar redrawn in place on standard error, for a terminal; the line is
// cleared when the frame is hidden.
TnSinkProgresso SinkProgressoTerminal();
// Shows nothing (output that is not a terminal).
TnSinkProgresso SinkProgressoSilencioso();

}  // namespace pl
