// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace parlavo {

namespace {

constexpr const char* kAppFolderName = "Parlavo";

// Adds "/" only when it is missing, so "a/b" and "a/b/" both give "a/b/" and callers can append a
// name directly.
QString WithSlash(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

QString PerUserFolder(QStandardPaths::StandardLocation location) {
  // The writable standard location with "Parlavo/" appended, so both config and data paths end in
  // "/" as the header promises.
  return WithSlash(QStandardPaths::writableLocation(location)) + kAppFolderName + '/';
}

bool IsFile(const QString& path) { return QFileInfo(path).isFile(); }

// The first candidate that exists, else the last one, so a message can name it.
QString FirstExisting(const QStringList& candidates) {
  for (const QString& path : candidates)
    if (IsFile(path)) return path;
  // Every call in this file passes two candidates, so there is always a last one to return and
  // name in a message.
  return candidates.back();
}

}  // namespace

QString ExecutableFolder() { return WithSlash(QCoreApplication::applicationDirPath()); }

AppFolders DecideAppFolders(const QString& programFolder) {
  const QFileInfo settingsBeside(programFolder + "Parlavo.ini");
  // A read-only "Parlavo.ini" alone does not make the folder portable, since settings could not be
  // saved there; a "verb.ini" beside the program does, whether writable or not.
  if ((settingsBeside.isFile() && settingsBeside.isWritable()) || IsFile(programFolder + "verb.ini"))
    return {FolderMode::Portable, FileLocations::Portable(programFolder), {}, {}};

  // <prefix>/bin/parlavo ships its data in <prefix>/share/parlavo; a folder that only
  // holds a read-only copy of the portable layout still finds its files beside the program.
  const QString shared = WithSlash(QDir::cleanPath(programFolder + "../share/parlavo"));
  // Looks beside the program first, then in the share folder. When neither exists, the share path
  // is returned so a later message names where the file was expected.
  auto shipped = [&](const char* name) { return FirstExisting({programFolder + name, shared + name}); };

  AppFolders folders;
  folders.mode = FolderMode::Installed;
  // configFolder already ends in "/", so the settings file path is that folder plus the name.
  folders.configFolder = PerUserFolder(QStandardPaths::GenericConfigLocation);
  folders.shippedSettings = shipped("Parlavo.ini");
  folders.files.settingsFile = folders.configFolder + "Parlavo.ini";
  folders.files.dataFolder = PerUserFolder(QStandardPaths::GenericDataLocation);
  // A "verb.ini" in the working folder wins and is kept as a relative name. Next comes the
  // per-user data folder's copy, and last the shipped one.
  folders.files.verbFile = IsFile("verb.ini")
                               ? QString("verb.ini")
                               : FirstExisting({folders.files.dataFolder + "verb.ini", shipped("verb.ini")});
  folders.files.helpFile = shipped("Parlavo.hlp");
  return folders;
}

Status PrepareAppFolders(const AppFolders& folders) {
  // A portable folder has no per-user folders to create and no settings to copy.
  if (folders.mode == FolderMode::Portable) return Status::Ok();
  // Both folders are created with their parents. The first one that fails stops the work, and its
  // path is named in the error.
  for (const QString& folder : {folders.configFolder, folders.files.dataFolder})
    if (!QDir().mkpath(folder))
      return Status::Error(QString("The folder '%1' could not be created. Settings and results will not be saved.")
                               .arg(QDir::toNativeSeparators(folder))
                               .toStdString());
  const QString settings = folders.files.settingsFile;
  // An existing settings file is never replaced. When no shipped settings exist there is nothing
  // to copy, and the start still counts as a success.
  if (QFileInfo::exists(settings) || !IsFile(folders.shippedSettings)) return Status::Ok();
  // The shipped copy is read-only for the learner; theirs must not be.
  if (!QFile::copy(folders.shippedSettings, settings) ||
      !QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
    return Status::Error(
        QString("The settings file '%1' could not be created.").arg(QDir::toNativeSeparators(settings)).toStdString());
  return Status::Ok();
}

QString DescribeAppFolders(const AppFolders& folders) {
  if (folders.mode == FolderMode::Portable)
    return QString(
               "Parlavo runs as a portable program: its settings are kept beside it in '%1', and the verb data, "
               "results and exported lists in the folder it was started from.")
        .arg(QDir::toNativeSeparators(folders.files.settingsFile));
  // The data folder is cleaned to drop its trailing "/". The verb file is made absolute, so a
  // relative "verb.ini" shows its full path.
  return QString(
             "Your settings are kept in '%1'. Your results and exported lists are kept in the folder '%2'. "
             "The verb data is read from '%3'.")
      .arg(QDir::toNativeSeparators(folders.files.settingsFile),
           QDir::toNativeSeparators(QDir::cleanPath(folders.files.dataFolder)),
           QDir::toNativeSeparators(QFileInfo(folders.files.verbFile).absoluteFilePath()));
}

}  // namespace parlavo
